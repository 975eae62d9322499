#pragma once
// The battle's keys of the headless state dump: the player's state, the
// waves and the live enemies.

namespace tw {

class BattleDump {
public:
    static void AddKeys();

private:
    static void AddPlayerKeys();
    static void AddDirectorKeys();
};

}  // namespace tw

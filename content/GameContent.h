#pragma once
// Registers every scene and template recipe of the game with the engine, and
// the game's keys of the headless state dump.

namespace tw {

class World;

class GameContent {
public:
    static void Register();
    static void AddDumpKeys(World& world);
    static constexpr const char* kFirstScene = "Start";

private:
    static void AddGameKeys();
    static void AddShownStockKeys();
    static void AddScreenKeys();
};

}  // namespace tw

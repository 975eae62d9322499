#pragma once
// Registers every scene and template recipe of the game with the engine.

namespace tw {

class World;

class GameContent {
public:
    static void Register();
    // The keys the game adds to the headless state dump.
    static void AddDumpKeys(World& world);
    static constexpr const char* kFirstScene = "Start";
};

}  // namespace tw

#pragma once
// The one global game state; every battle component advances only in `run`.

#include <cstdint>
#include <string_view>

namespace tw {

enum class GameState : std::int32_t {
    Init = 0,
    MainMenu = 1,
    SelectTank = 2,
    SelectLevel = 3,
    Guide = 4,
    Loading = 5,
    run = 6,
    Shop = 7,
    Pause = 8,
    Bomb = 9,
    WaitStart = 10,
    GameOver = 11,
    GameWin = 12,
    Resurrection = 13,
    Buy = 14,
    GameSetting = 15,
    Info = 16,
    GameMenu = 17,
    About = 18,
    Help = 19,
};

std::string_view GameStateName(GameState state);

}  // namespace tw

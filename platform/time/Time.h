#pragma once
// The clocks of one world. Game time runs under the time scale; unscaled time
// follows the frames; real time is the wall clock (the fixed frame time when
// headless). Accumulators are doubles so long sessions do not drift.

#include <cstdint>

namespace tw {

struct Time {
    double time = 0;               // game time, seconds
    float deltaTime = 0;           // game time of this frame (the fixed step inside fixed steps)
    float timeScale = 1;
    double unscaledTime = 0;
    float unscaledDeltaTime = 0;
    double realtimeSinceStartup = 0;
    double fixedTime = 0;          // game time up to which fixed steps have run
    float fixedDeltaTime = 0.02f;
    std::int64_t frameCount = 0;
    int targetFrameRate = 60;
};

}  // namespace tw

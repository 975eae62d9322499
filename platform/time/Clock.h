#pragma once
// The clocks of one world. Game time runs under the time scale; unscaled time
// follows the frames; real time is the wall clock (the fixed frame time when
// headless). Accumulators are doubles so long sessions do not drift.

#include <cstdint>

namespace tw {

struct Clock {
    double gameTime = 0;           // seconds
    float frameTime = 0;           // game time of this frame (the fixed step inside fixed steps)
    float timeScale = 1;
    double unscaledTime = 0;
    float unscaledFrameTime = 0;
    double realTime = 0;
    double fixedStepTime = 0;      // game time up to which fixed steps have run
    float fixedStep = 0.02f;       // game seconds of one fixed step
    std::int64_t frameCount = 0;
    int targetFrameRate = 60;
};

}  // namespace tw

#pragma once
// One frame of the game as every loop runs it, window or headless: this
// frame's input, the world's step, game-time sounds held while the game
// stands still, the preference store's pending write, then whatever follows
// the frame's time (the mix on the game's clock). Drawing is the caller's.

#include <functional>

namespace tw {

class World;

class FrameRunner {
public:
    static void RunFrame(World& world, float frameTime, float realElapsed = -1.f);
    // Something that feeds input as a finger would (the autopilot), asked before every frame.
    static void SetInputSource(std::function<void()> source) { InputSource() = std::move(source); }
    // Told the frame's time after every frame.
    static void SetFrameEnd(std::function<void(float frameTime)> listener) { FrameEnd() = std::move(listener); }

private:
    static std::function<void()>& InputSource();
    static std::function<void(float)>& FrameEnd();
};

}  // namespace tw

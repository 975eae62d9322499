/*
 * Runs one frame in a fixed order around World::Step, with two optional hooks kept in
 * function-local statics, so each is built on first use and shared by every loop.
 */
#include "platform/app/FrameRunner.h"

#include "platform/audio/AudioBackend.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"

namespace tw {

std::function<void()>& FrameRunner::InputSource() {
    static std::function<void()> source;
    return source;
}

std::function<void(float)>& FrameRunner::FrameEnd() {
    static std::function<void(float)> listener;
    return listener;
}

void FrameRunner::RunFrame(World& world, float frameTime, float realElapsed) {
    if (const auto& source = InputSource()) source();
    Input::BeginFrame();
    world.Step(frameTime, realElapsed);
    // Read after the step, so a time scale the step set to 0 counts at once.
    if (AudioBackend* out = AudioBackend::Current()) out->HoldGameTime(world.clock().timeScale == 0);
    Preferences::FlushWhenDue();
    if (const auto& listener = FrameEnd()) listener(frameTime);
}

}  // namespace tw

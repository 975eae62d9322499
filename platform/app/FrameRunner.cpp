#include "platform/app/FrameRunner.h"

#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"

namespace tw {

void FrameRunner::RunFrame(World& world, float frameTime, float realElapsed) {
    Input::BeginFrame();
    world.Step(frameTime, realElapsed);
    Preferences::Flush();
}

}  // namespace tw

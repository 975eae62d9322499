#include "layout/ShowFPS.h"

#include <charconv>
#include <string>

#include "platform/scene/World.h"
#include "platform/ui/ImmediateGui.h"

namespace tw {

void ShowFPS::OnFirstFrame() {
    world().clock().targetFrameRate = 60;
    lastInterval = static_cast<float>(clock().realTime);
    frames = 0;
}

void ShowFPS::OnFrame() {
    Measure();
    Draw();
}

void ShowFPS::Measure() {
    ++frames;
    const float now = static_cast<float>(clock().realTime);
    if (now < lastInterval + updateInterval) return;
    fps = static_cast<float>(frames) / (now - lastInterval);
    frames = 0;
    lastInterval = now;
}

void ShowFPS::Draw() const {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, fps).ptr;
    world().Service<ImmediateGui>().Label(Rect{200, 40, 200, 60}, std::string(text, end));
}

}  // namespace tw

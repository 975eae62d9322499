/*
 * Counts frames against real time and turns the count into a rate once per interval; drawing shows
 * the latest rate. OnFirstFrame sets the start time and count that Measure relies on. The switch
 * is static, so all instances share it, and SetReadoutShown also stores it for OnFirstFrame to
 * load.
 */
#include "layout/ShowFPS.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "data/PreferenceKeys.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/InterfaceRoot.h"

namespace tw {

bool ShowFPS::readoutShown_ = false;

void ShowFPS::SetReadoutShown(bool shown) {
    readoutShown_ = shown;
    Preferences::SetInt(std::string(PreferenceKeys::ShowFrameRate), shown ? 1 : 0);
}

void ShowFPS::OnFirstFrame() {
    world().clock().targetFrameRate = 60;
    lastInterval = static_cast<float>(clock().realTime);
    // The interval starts at this frame, whose own frame step comes next: it is
    // not one of the frames counted after it (or the first figure reads 62).
    frames = -1;
    readoutShown_ = Preferences::GetInt(std::string(PreferenceKeys::ShowFrameRate), 0) != 0;
}

void ShowFPS::OnFrame() {
    Measure();
    if (readoutShown_) Draw();
}

void ShowFPS::Measure() {
    ++frames;
    const float now = static_cast<float>(clock().realTime);
    if (now < lastInterval + updateInterval) return;
    // Dividing by the time really passed keeps the rate right when a slow frame overshoots the
    // interval: 30 frames in 0.6 s give 50, not 60.
    fps = static_cast<float>(frames) / (now - lastInterval);
    frames = 0;
    lastInterval = now;
}

Rect ShowFPS::ReadoutRect() const {
    const InterfaceRoot* root = InterfaceRoot::FindAbove(owner());
    const float scale = root ? root->pixelsPerUnit() : 1.f;
    const Vec2 size = kReadoutSize * scale;
    // On a 1280 by 720 screen at scale 2 the box is 300 by 60, its left edge at 490 and its top at
    // 720 - 60 - 4 = 656.
    return Rect{(static_cast<float>(Screen::width()) - size.x) / 2, static_cast<float>(Screen::height()) - size.y - kReadoutGap * scale,
                size.x, size.y};
}

void ShowFPS::Draw() const {
    char text[24];
    std::snprintf(text, sizeof text, "%d FPS", static_cast<int>(std::lround(fps)));
    const Rect box = ReadoutRect();
    world().Service<ImmediateGui>().Label(box, text, static_cast<int>(std::lround(box.height * 0.8f)));
}

}  // namespace tw

#pragma once
// Caps the frame rate at 60 and measures the rate reached, averaged over
// `updateInterval` seconds of real time so the figure stays readable and
// ignores the time scale. The readout ("60 FPS") shows only when the player
// asks for it (F3 in the window, the settings switch); it sits in a strip at
// the bottom centre that no screen uses, at the interface's scale.

#include <cstdint>

#include "platform/core/Color.h"
#include "platform/core/Vec.h"
#include "platform/scene/Component.h"

namespace tw {

class ShowFPS : public Component {
public:
    float updateInterval = 0.5f;
    float lastInterval = 0;  // real time of the last measurement
    std::int32_t frames = 0;
    float fps = 0;

    // The readout's box in interface units: its size and the gap under it.
    static constexpr Vec2 kReadoutSize{150, 30};
    static constexpr float kReadoutGap = 2;

    void OnFirstFrame() override;
    void OnFrame() override;

    // The stored switch "ShowFrameRate", read at start-up.
    static bool readoutShown() { return readoutShown_; }
    static void SetReadoutShown(bool shown);
    static void ToggleReadout() { SetReadoutShown(!readoutShown_); }
    // The readout's box in screen pixels from the top left, at the current screen size.
    Rect ReadoutRect() const;

private:
    void Measure();
    void Draw() const;

    static bool readoutShown_;
};

}  // namespace tw

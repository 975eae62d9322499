#pragma once
// Caps the frame rate at 60 and shows the measured rate in the top-left
// overlay, averaged over `updateInterval` seconds of real time so the figure
// stays readable and ignores the time scale.

#include <cstdint>

#include "platform/scene/Component.h"

namespace tw {

class ShowFPS : public Component {
public:
    float updateInterval = 0.5f;
    float lastInterval = 0;  // real time of the last measurement
    std::int32_t frames = 0;
    float fps = 0;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Measure();
    void Draw() const;
};

}  // namespace tw

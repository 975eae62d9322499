#pragma once
// Fixes the interface root's design height from the screen's aspect: the
// interface is laid out as if the screen were `unitsAcross` units wide (320
// for phone-portrait layouts), never lower than `leastHeight` units (0: no
// floor). Small screens (480 pixels high or less) keep the root's own height.
// A window can change its size, so the height is fixed again whenever it does.

#include "platform/render/FittedSize.h"
#include "platform/scene/Component.h"

namespace tw {

class UIHeightScaler : public Component {
public:
    float unitsAcross = 320;
    int leastHeight = 0;

    void OnCreate() override { Fit(); }
    void OnFirstFrame() override { Fit(); }
    void OnFrame() override;

    // The design height for a screen of that many pixels; `own` on small screens.
    static int DesignHeight(int screenWidth, int screenHeight, float unitsAcross, int leastHeight, int own);

private:
    void Fit();

    FittedSize fitted_;
    int ownHeight_ = -1;  // the root's height before the first fit
};

}  // namespace tw

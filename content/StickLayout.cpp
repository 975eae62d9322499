/*
 * Refits the movement stick when the measured drawing size goes stale. Fit scales the panel so
 * that stick units span the screen's width, then places the touch area and the stick's rest point,
 * skipping a part whose reference is empty.
 */
#include "content/StickLayout.h"

#include "content/UiKit.h"
#include "platform/ui/Widget.h"
#include "player/ScrollCircle.h"

namespace tw {

void StickLayout::OnFrame() {
    if (fitted_.Stale()) Fit();
}

void StickLayout::Fit() {
    fitted_.Take();
    if (fitted_.width() <= 0 || fitted_.height() <= 0) return;
    const float unitsWide = UiKit::ScreenWidth();
    const float unitsHigh = UiKit::ScreenHeight();
    const float perStickUnit = unitsWide / ScrollCircle::kStickUnitsAcross;
    if (Transform* p = panel.get()) p->SetLocalScale({perStickUnit, perStickUnit, 1});
    if (Widget* a = area.get()) {
        a->size = {unitsWide * kAreaWidthShare, unitsHigh * kAreaHeightShare};
        // The area's object sits at the screen centre; its rectangle hangs from the bottom-left corner.
        a->pivot = {0.5f / kAreaWidthShare, 0.5f / kAreaHeightShare};
    }
    // At 1280 by 720 this gives 720, so the stick rests at (-450, -170) from the centre.
    const float stickHigh = ScrollCircle::kStickUnitsAcross * static_cast<float>(fitted_.height()) / static_cast<float>(fitted_.width());
    if (ScrollCircle* s = stick.get())
        s->SetRestPlace({-ScrollCircle::kStickUnitsAcross / 2 + kRestFromCorner, -stickHigh / 2 + kRestFromCorner, 0});
}

}  // namespace tw

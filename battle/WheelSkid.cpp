/*
 * Feeds one wheel's ground position into the shared marks, keeping in lastSkid the section its
 * next mark continues.
 */
#include "battle/WheelSkid.h"

#include "battle/Skidmarks.h"
#include "flow/UIManager.h"
#include "platform/time/Clock.h"
#include "player/TankMoveController.h"

namespace tw {

void WheelSkid::OnFirstFrame() {
    // A controller set beforehand is kept.
    if (!skidmarksController)
        if (const UIManager* manager = UIManager::UIManagerScript) skidmarksController = manager->skid;
}

void WheelSkid::OnLateFrame() {
    Skidmarks* marks = skidmarksController.get();
    if (!marks) return;
    const TankMoveController* movement = TankMoveController::Instance;
    if (movement && movement->IsMoving()) {
        const Vec3 at = transform().worldPosition() + transform().forward() * clock().fixedStep;
        lastSkid = marks->AddSkidMark(at, Vec3::Up(), kIntensity, lastSkid);
    }
    // Outside the movement test, so marks fade while the tank stands still too.
    marks->Fade(kFadePerSecond * clock().frameTime);
}

}  // namespace tw

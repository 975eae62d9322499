/*
 * Chains tyre marks behind a moving wheel: the index each AddSkidMark call returns is kept in
 * lastSkid and handed to the next call, while the fade runs whether or not the tank moves.
 */
#include "player/WheelSkid.h"

#include "battle/Skidmarks.h"
#include "platform/time/Clock.h"
#include "player/TankMoveController.h"
#include "shared/BattleHost.h"

namespace tw {

void WheelSkid::OnFirstFrame() {
    // A controller that is already set stays in use.
    if (!skidmarksController)
        if (const BattleHost* host = BattleHost::current) skidmarksController = host->skid;
}

void WheelSkid::OnLateFrame() {
    Skidmarks* marks = skidmarksController.get();
    if (!marks) return;
    const TankMoveController* movement = TankMoveController::Instance;
    if (movement && movement->IsMoving()) {
        const Vec3 at = transform().worldPosition() + transform().forward() * clock().fixedStep;
        lastSkid = marks->AddSkidMark(at, Vec3::Up(), kIntensity, lastSkid);
    }
    marks->Fade(kFadePerSecond * clock().frameTime);
}

}  // namespace tw

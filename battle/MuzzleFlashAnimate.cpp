/*
 * Redraws the size and turn of an enabled muzzle flash in each running frame, after facing it to
 * the main camera for tank type 1.
 */
#include "battle/MuzzleFlashAnimate.h"

#include "battle/EffectRandom.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "shared/SharedState.h"

namespace tw {

void MuzzleFlashAnimate::OnFrame() {
    if (shared.game.gameState != GameState::run) return;
    const Drawable* flash = fireRender.get();
    if (!flash || !flash->enabled()) return;
    if (tankType == 1)
        if (const Camera* camera = Camera::FindByRole(CameraRole::Main))
            transform().LookAt(camera->transform().worldPosition());
    // The scale is replaced, not multiplied, so sizes never build up.
    const float s = EffectRandom::Float(0.5f, 1.5f);
    transform().SetLocalScale({s, s, s});
    // Read after LookAt, so the axes not redrawn keep the camera-facing turn.
    Vec3 angles = transform().localEuler();
    if (rotationAxis == "z") angles.z = EffectRandom::Float(0, 90);
    else if (rotationAxis == "x") angles.x = EffectRandom::Float(0, 90);
    else return;
    transform().SetLocalEuler(angles);
}

}  // namespace tw

/*
 * Keeps the hint in place each frame and takes it down in one of two ways: a wave number above 1
 * hides it and stores nothing, while a moving tank also sets the preference that Done reads at the
 * next start.
 */
#include "flow/StickHint.h"

#include <string>

#include "data/PreferenceKeys.h"
#include "platform/physics/Body.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Preferences.h"
#include "shared/SharedState.h"

namespace tw {

bool StickHint::Done() { return Preferences::GetInt(std::string(PreferenceKeys::StickHintDone), 0) != 0; }

void StickHint::OnFirstFrame() {
    if (Done()) Hide();
    Place();
}

void StickHint::Place() {
    if (place) transform().SetLocalPosition(place());
}

void StickHint::OnFrame() {
    Place();
    if (shared.game.gameState != GameState::run) return;
    if (shared.enemies.currentWaveNum > 1) {
        Hide();
        return;
    }
    const Transform* tank = shared.player.LiveTank();
    const Body* body = tank ? tank->owner().FindComponent<Body>() : nullptr;
    // Vertical speed is left out, so a tank that only drops or bounces does not count as driven.
    if (!body || Vec3{body->velocity.x, 0, body->velocity.z}.Length() < kMovedSpeed) return;
    Preferences::SetInt(std::string(PreferenceKeys::StickHintDone), 1);
    Hide();
}

void StickHint::Hide() { owner().SetActive(false); }

}  // namespace tw

#include "flow/HealthAlert.h"

#include <cmath>

#include "platform/time/Clock.h"
#include "shared/BattleHost.h"
#include "shared/SharedState.h"

namespace tw {

namespace {
constexpr Color kDangerColor = Color::Rgb(0xff3b30);
constexpr Color kDangerFlash = Color::Rgb(0xffd0a0);
}  // namespace

bool HealthAlert::HealthLow() {
    const float max = shared.player.playerMaxHP, hp = shared.player.playerHP;
    return shared.player.LiveTank() && max > 0 && hp > 0 && hp < max * kDangerShare;
}

// Only the running battle changes it: behind the pause or a shop the warning holds.
void HealthAlert::OnFrame() {
    if (shared.game.gameState != GameState::run) return;
    const bool low = HealthLow();
    const double now = clock().gameTime;
    if (low && (!danger_ || now >= nextWarning_)) {
        BattleHost::PlayMusic(warningClip);
        nextWarning_ = now + kRepeatEvery;
    }
    if (low) Show(std::abs(std::sin(static_cast<float>(now) * kPulseRate)));
    else if (danger_) Show(-1);
    danger_ = low;
}

// beat 0 … 1 through a pulse; below 0 the safe look.
void HealthAlert::Show(float beat) {
    if (Image* b = bar.get()) b->color = beat < 0 ? safeColor : LerpColor(kDangerColor, kDangerFlash, beat * 0.6f);
    const float scale = beat < 0 ? 1 : 1 + kPulseSize * beat;
    if (SceneObject* h = heart.get()) h->transform().SetLocalScale({scale, scale, 1});
}

}  // namespace tw

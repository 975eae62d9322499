/*
 * Follows the wave director's announced boss kind on each running frame: the banner shows while
 * one is announced, and that kind's counter swells on a sine wave until a deadline kept in game
 * time.
 */
#include "flow/BossAlert.h"

#include <cmath>

#include "enemies/NPCManager.h"
#include "flow/GameScene.h"
#include "platform/time/Clock.h"
#include "shared/SharedState.h"

namespace tw {

void BossAlert::OnFirstFrame() {
    if (SceneObject* b = banner.get()) b->SetActive(false);
}

void BossAlert::OnFrame() {
    if (shared.game.gameState != GameState::run) return;
    const NPCManager* director = NPCManager::running.get();
    const int boss = director ? director->AnnouncedBoss() : 0;
    if (SceneObject* b = banner.get(); b && b->activeFlag() != (boss != 0)) b->SetActive(boss != 0);
    const double now = clock().gameTime;
    if (boss != 0) {
        // The index is latched here because the director reports 0 once the boss has come, while
        // the pulse must go on.
        if (pulsedCounter_ < 0) pulsedCounter_ = GameScene::NpcIdToUnitsLabelIdx(boss);
        // Pushed on in every announced frame, so the pulse ends 2 + 2 = 4 s after the last of
        // them.
        pulseUntil_ = now + NPCManager::kBossWarning + kPulseAfter;
    }
    if (pulsedCounter_ < 0) return;
    if (now < pulseUntil_) {
        Pulse(1 + kPulseSize * std::abs(std::sin(static_cast<float>(now) * kPulseRate)));
        return;
    }
    // Restores full size while the index is still known; after the reset, later frames stop at the
    // check above.
    Pulse(1);
    pulsedCounter_ = -1;
}

void BossAlert::Pulse(float scale) {
    const GameScene* screen = hud.get();
    if (!screen || pulsedCounter_ >= static_cast<int>(screen->unitWidget.size())) return;
    if (SceneObject* counter = screen->unitWidget[static_cast<std::size_t>(pulsedCounter_)].get())
        counter->transform().SetLocalScale({scale, scale, 1});
}

}  // namespace tw

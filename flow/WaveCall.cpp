/*
 * Shows the countdown to the next wave and the button that calls it early, both following what
 * NPCManager reports in each frame of a running battle.
 */
#include "flow/WaveCall.h"

#include <cmath>
#include <string>

#include "enemies/NPCManager.h"
#include "layout/CatalogueText.h"
#include "shared/SharedState.h"

namespace tw {

namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.get(); o && o->activeFlag() != shown) o->SetActive(shown);
}

}  // namespace

void WaveCall::OnFirstFrame() {
    if (Label* label = countdown.get()) Show(Ref<SceneObject>(label->owner()), false);
    Show(nextWaveButton, false);
}

void WaveCall::OnFrame() {
    if (shared.game.gameState != GameState::run) return;
    NPCManager* director = NPCManager::running.get();
    // A negative value stands for no countdown and hides both label and button.
    const float left = director ? director->SecondsToNextWave() : -1;
    Label* label = countdown.get();
    if (label) Show(Ref<SceneObject>(label->owner()), left >= 0);
    Show(nextWaveButton, left >= 0 && shared.enemies.currentSceneNpcSum == 0);
    const int seconds = left >= 0 ? static_cast<int>(std::ceil(left)) : -1;
    // The text changes once a second, not every frame.
    if (label && seconds >= 0 && seconds != shownSeconds_) CatalogueText::Put(*label, "hud.next_wave_in", {std::to_string(seconds)});
    // Storing −1 between countdowns makes the next one write its text, even if it starts at the
    // second last shown.
    shownSeconds_ = seconds;
}

void WaveCall::NextWave() {
    if (NPCManager* director = NPCManager::running.get()) director->CallNextWave();
}

}  // namespace tw

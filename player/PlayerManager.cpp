/*
 * Carries out the requests left in shared.player.playerState while the game is in run. Birth
 * copies a tank from a template and publishes its Transform and Weapons in shared.player; Dead and
 * Revive then switch that same object off and on. A defeat reaches the battle host by a delayed
 * message, from Dead through OnMessage to GameOver.
 */
#include "player/PlayerManager.h"


#include "battle/ObjectBuffer.h"
#include "data/UserData.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "player/Weapons.h"
#include "shared/BattleHost.h"
#include "shared/Message.h"
#include "shared/SaveGate.h"
#include "shared/SharedState.h"

namespace tw {

namespace {

// Scorch marks and the like lie flat on the ground.
const Quat kLaidFlat = Quat::FromEuler({-90, 0, 0});

}  // namespace

void PlayerManager::OnFirstFrame() { shared.player.playerState = PlayerState::birth; }

void PlayerManager::OnFrame() {
    if (shared.game.gameState != GameState::run) return;
    switch (shared.player.playerState) {
        case PlayerState::birth: Birth(); break;
        case PlayerState::dead: Dead(); break;
        case PlayerState::Resurrection: Revive(); break;
        case PlayerState::wait: break;
    }
}

void PlayerManager::Birth() {
    // Going back to wait first makes the request count once, even when the method returns early. A
    // missing template is thus logged once, not every frame.
    shared.player.playerState = PlayerState::wait;
    shared.player.currentTank = ChooseTank(UserData::Instance().player_attribute);
    const Template& recipe = playerTemplate[static_cast<std::size_t>(shared.player.currentTank)];
    SceneObject* tank = recipe.IsSet() ? world().MakeCopy(recipe) : nullptr;
    if (!tank) {
        Log::Error("no tank template " + std::to_string(shared.player.currentTank) + ": the battle has no player tank");
        return;
    }
    tank->transform().SetWorldPosition(birthPos);
    tank->transform().SetWorldRotation(Quat::Identity());
    // These references are how Dead and Revive find the tank again, so they must be set before
    // either can do anything.
    shared.player.playerTransform = Ref<Transform>(tank->transform());
    shared.player.WeaponsScript = Ref<Weapons>(tank->FindComponent<Weapons>());
    shared.player.playerMaxHP = kFullHealth;
    shared.player.playerHP = kFullHealth;
}

void PlayerManager::Dead() {
    shared.player.playerState = PlayerState::wait;
    Transform* tank = shared.player.playerTransform.get();
    if (!tank) return;
    const Vec3 at = tank->worldPosition();
    ObjectBuffer::InstantiateObject(playerExploPool, at, tank->worldRotation());
    ObjectBuffer::InstantiateObject(ObjectBuffer::kDeathEffect, at, kLaidFlat);
    // The tank is switched off, not destroyed, so that Revive can bring it back where it fell with
    // its components in place.
    tank->owner().SetActive(false);
    // The defeat is kept at once; the results wait until the player has seen the tank blow up.
    SaveGate::WriteUserData();
    CallLater(Message::GameOver, kDefeatDelay);
}

void PlayerManager::OnMessage(std::string_view name, float) {
    if (name == Message::GameOver) GameOver();
}

void PlayerManager::Revive() {
    shared.player.playerState = PlayerState::wait;
    Transform* tank = shared.player.playerTransform.get();
    if (!tank) return;
    tank->owner().SetActive(true);
    shared.player.playerMaxHP = kFullHealth;
    shared.player.playerHP = kFullHealth;
    if (shared.game.useSkill) {
        // Cleared before use, so one request gives one volley and the next revival starts without
        // it.
        shared.game.useSkill = false;
        if (Weapons* weapons = shared.player.WeaponsScript.get()) weapons->Skill();
    }
}

void PlayerManager::GameOver() {
    if (BattleHost* host = BattleHost::current) host->ShowGameOver();
}

// Pays all or nothing: with 100 gold, a price of 30 leaves 70 and returns true, while 120 returns
// false and leaves 100. The change is made in memory; nothing is written to storage here.
bool PlayerManager::LessenGold(int num) {
    std::int32_t& gold = UserData::Instance().player_gold_num;
    if (gold < num) return false;
    gold -= num;
    return true;
}

// A full set picks template 1 outright. Otherwise the lowest level decides by whole division:
// levels 0 to 2 give 0, 3 to 5 give 1, and 7 gives 7 / 3 = 2, so 0 again.
std::int32_t PlayerManager::ChooseTank(const PlayerAttribute& attribute) {
    if (attribute.isAllReachMaxLevel(PlayerAttribute::kFullSetLevel)) return 1;
    // The two templates take turns every three levels.
    return (attribute.minReachedLevel() / 3) % 2;
}

const char* PlayerManager::StateName(PlayerState state) {
    switch (state) {
        case PlayerState::wait: return "wait";
        case PlayerState::birth: return "birth";
        case PlayerState::dead: return "dead";
        case PlayerState::Resurrection: return "Resurrection";
    }
    // Reached only by a value outside the enum.
    return "";
}

}  // namespace tw

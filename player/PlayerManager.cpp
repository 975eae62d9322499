#include "player/PlayerManager.h"

#include <limits>

#include "battle/MaterialFlash.h"
#include "battle/ObjectBuffer.h"
#include "data/UserData.h"
#include "flow/UIManager.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "player/Weapons.h"
#include "shared/Message.h"

namespace tw {

namespace {

// Scorch marks and the like lie flat on the ground.
const Quat kLaidFlat = Quat::FromEuler({-90, 0, 0});

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = std::int64_t{a} + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

}  // namespace

void PlayerManager::OnCreate() {
    UIManager::shieldProp = 0;
    UIManager::firePowerProp = 0;
    UIManager::magnetProp = 0;
    UIManager::speedProp = 0;
    // A fresh battle shows a full health bar before the tank is born.
    playerMaxHP = kFullHealth;
    playerHP = kFullHealth;
}

void PlayerManager::OnFirstFrame() { playerState = PlayerState::birth; }

void PlayerManager::OnFrame() {
    if (UIManager::gameState != GameState::run) return;
    switch (playerState) {
        case PlayerState::birth: Birth(); break;
        case PlayerState::dead: Dead(); break;
        case PlayerState::Resurrection: Revive(); break;
        case PlayerState::wait: break;
    }
}

void PlayerManager::Birth() {
    playerState = PlayerState::wait;
    currentTank = ChooseTank(UserData::Instance().player_attribute);
    const Template& recipe = playerTemplate[static_cast<std::size_t>(currentTank)];
    SceneObject* tank = recipe.IsSet() ? world().MakeCopy(recipe) : nullptr;
    if (!tank) {
        Log::Error("no tank template " + std::to_string(currentTank) + ": the battle has no player tank");
        return;
    }
    tank->transform().SetWorldPosition(birthPos);
    tank->transform().SetWorldRotation(Quat::Identity());
    playerTransform = Ref<Transform>(tank->transform());
    WeaponsScript = Ref<Weapons>(tank->FindComponent<Weapons>());
    playerMaxHP = kFullHealth;
    playerHP = kFullHealth;
}

void PlayerManager::Dead() {
    playerState = PlayerState::wait;
    Transform* tank = playerTransform.get();
    if (!tank) return;
    const Vec3 at = tank->worldPosition();
    ObjectBuffer::InstantiateObject(playerExploPool, at, tank->worldRotation());
    ObjectBuffer::InstantiateObject(ObjectBuffer::kDeathEffect, at, kLaidFlat);
    tank->owner().SetActive(false);
    // The defeat is kept at once; the results wait until the player has seen the tank blow up.
    UIManager::WriteUserData();
    CallLater(Message::GameOver, kDefeatDelay);
}

void PlayerManager::OnMessage(std::string_view name, float) {
    if (name == Message::GameOver) GameOver();
}

void PlayerManager::Revive() {
    playerState = PlayerState::wait;
    Transform* tank = playerTransform.get();
    if (!tank) return;
    tank->owner().SetActive(true);
    playerMaxHP = kFullHealth;
    playerHP = kFullHealth;
    if (UIManager::useSkill) {
        UIManager::useSkill = false;
        if (Weapons* weapons = WeaponsScript.get()) weapons->Skill();
    }
}

void PlayerManager::GameOver() {
    if (UIManager* manager = UIManager::UIManagerScript) manager->ShowGameOver();
}

void PlayerManager::AddScore(int num) { playerScoreNum = SaturatingAdd(playerScoreNum, num); }

void PlayerManager::AddGold(int num) {
    UserData::Instance().AddGold(num);
    playerGoldNum = SaturatingAdd(playerGoldNum, num);
}

bool PlayerManager::LessenGold(int num) {
    std::int32_t& gold = UserData::Instance().player_gold_num;
    if (gold < num) return false;
    gold -= num;
    return true;
}

void PlayerManager::AddHP(float hp) {
    playerHP += hp;
    if (playerHP >= playerMaxHP) playerHP = playerMaxHP;
}

void PlayerManager::ApplyNPCDamage(float damage) {
    // Any hit costs at least one point, also one that armour has brought below 1.
    if (!(damage >= 1)) damage = 1;
    if (UIManager::shieldProp > 0) return;
    if (!LiveTank()) return;
    if (tankInvincible || UIManager::currentLevelInvincible) return;
    playerHP -= damage;
    if (Weapons* weapons = WeaponsScript.get())
        if (MaterialFlash* flash = weapons->flash()) flash->Flash();
    if (playerHP <= 0) {
        playerHP = 0;
        playerState = PlayerState::dead;
    }
}

Transform* PlayerManager::LiveTank() {
    Transform* tank = playerTransform.get();
    return tank && tank->owner().isActive() ? tank : nullptr;
}

Transform* PlayerManager::Target() {
    Transform* target = playerTarget.get();
    return target && target->owner().isActive() ? target : nullptr;
}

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
    return "";
}

}  // namespace tw

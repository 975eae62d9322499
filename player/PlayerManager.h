#pragma once
// The player's side of a battle: the tank's life cycle (born, alive,
// destroyed, revived), its health, the gold and score of this battle and the
// aim target. Those values live in the shared state (shared.player), which
// every battle object reads; one player manager lives in each battle scene.
//
// Steps: the battle scene's load has zeroed the prop timers and filled the
// health bar (SharedState::ResetForBattle); the first frame asks for a birth; each frame in `run` carries out what `playerState`
// asks for, so every transition takes one frame. A destroyed tank's results
// open a moment later, once its explosion has been seen.

#include <array>
#include <cstdint>

#include "data/PlayerAttribute.h"
#include "platform/core/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "shared/SharedState.h"

namespace tw {

class Weapons;

class PlayerManager : public Component {
public:
    using PlayerState = tw::PlayerState;

    static constexpr float kFullHealth = PlayerShared::kFullHealth;
    static constexpr int kTankTemplates = 2;
    // Seconds between the tank's destruction and the results.
    static constexpr float kDefeatDelay = 1.5f;

    // Upgrade levels per tank slot, carried in the preference store.
    static inline std::array<PlayerAttribute, kTankTemplates> playerAttribute{};

    // Set by the battle scene.
    std::array<Template, kTankTemplates> playerTemplate;
    int playerExploPool = -1;  // the pool of the tank's destruction effect; −1: none
    Vec3 birthPos{0, 0.5f, 0};

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnMessage(std::string_view name, float value) override;

    static bool LessenGold(int num);
    void GameOver();

    // Which of the two tank templates the upgrade levels choose.
    static std::int32_t ChooseTank(const PlayerAttribute& attribute);
    static const char* StateName(PlayerState state);

private:
    void Birth();
    void Dead();
    void Revive();
};

}  // namespace tw

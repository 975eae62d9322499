/*
 * Runs the objects lying on the battlefield: coins, repair boxes, power-ups, enemy mines and the
 * player's bombs. The type name is resolved to a kind once, and that kind steers every later step.
 * Pickups are driven by distance: each running frame measures the way to the tank, then collects,
 * attracts or rests. Mines and bombs are driven by contacts, and a mine also by damage messages,
 * which bring up a health bar. Since the objects are pooled, activation and deactivation must
 * reset whatever a former life left behind.
 */
#include "battle/Props.h"

#include "battle/EffectRandom.h"
#include "battle/FloatingEffect.h"
#include "battle/MaterialFlash.h"
#include "battle/ObjectBuffer.h"
#include "battle/PlayerDamage.h"
#include "data/GoldPropConfig.h"
#include "data/Texts.h"
#include "data/UserData.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shared/BattleHost.h"
#include "shared/Message.h"
#include "shared/SharedState.h"

namespace tw {

namespace {

// A floating widget over `at`, from one of the screen manager's templates.
SpecialEffect* FloatOver(const Template& recipe, const Vec3& at) {
    // Gives null without a battle host, a widget or a SpecialEffect on it, so callers must check.
    // Passing true to setPos lets the widget hand itself back when its time is up.
    BattleHost* host = BattleHost::current;
    SceneObject* widget = host ? host->TakeFloatingWidget(recipe) : nullptr;
    SpecialEffect* effect = widget ? widget->FindComponent<SpecialEffect>() : nullptr;
    if (effect) effect->setPos(at, true);
    return effect;
}

// The catalogue's key of the words that float up from a picked-up prop.
const char* TextOf(Props::Kind kind) {
    switch (kind) {
        case Props::Kind::FixBox: return "pickup.fixbox";
        case Props::Kind::Magnet: return "pickup.magnet";
        case Props::Kind::Shield: return "pickup.shield";
        case Props::Kind::Speed: return "pickup.speed";
        case Props::Kind::FirePower: return "pickup.fire_power";
        default: return "";
    }
}

}  // namespace

// The match is exact, case included; a name outside the table becomes Inert.
Props::Kind Props::KindOf(std::string_view typeName) {
    static constexpr std::pair<std::string_view, Kind> kKinds[] = {
        {"PC_Coin", Kind::Coin},        {"PC_FixBox", Kind::FixBox},       {"Prop_Magnet", Kind::Magnet},
        {"Prop_Shield", Kind::Shield},  {"Prop_Speed", Kind::Speed},       {"Prop_FirePower", Kind::FirePower},
        {"NPC_Bomb", Kind::EnemyMine},  {"PC_Bomb", Kind::PlayerBomb},
    };
    for (const auto& [name, kind] : kKinds)
        if (name == typeName) return kind;
    return Kind::Inert;
}

void Props::OnCreate() { kind_ = KindOf(type); }

void Props::OnActivate() {
    // The draw gives 0 to 9, so 0 to 4 spin one way and 5 to 9 the other, with equal chance.
    if (kind_ == Kind::Coin || kind_ == Kind::FixBox) _rotateDire = EffectRandom::Int(0, 10) < 5 ? -100 : 100;
    if (isCollectible()) CallLater(Message::DestroyThis, kLifetime);
    // A mine shot down in its last life would otherwise come back with its health used up.
    if (kind_ == Kind::EnemyMine) _currentHealth = maxBlood;
}

void Props::OnDeactivate() {
    // An old timer must not end the next life of the pooled pickup.
    if (isCollectible()) CancelCalls(Message::DestroyThis);
    if (kind_ != Kind::EnemyMine) return;
    isShowBlood = false;
    showBloodTime = 0;
    // Handed back and forgotten: once handed out again the bar is its next holder's alone.
    if (Transform* bar = _bloodBar.get()) BattleHost::HandBackFloatingWidget(bar->owner());
    _bloodBar.Reset();
}

void Props::OnMessage(std::string_view name, float value) {
    if (name == Message::DestroyThis) DestroyThis();
    else if (name == Message::ApplyPlayDamage) ApplyPlayDamage(value);
}

void Props::DestroyThis() { ObjectBuffer::DestroyBufferObject(owner()); }

void Props::OnFrame() {
    if (shared.game.gameState != GameState::run || kind_ == Kind::PlayerBomb) return;
    // Handled before the tank is looked up, so a mine's bar keeps its timing while no tank is on
    // the field.
    if (kind_ == Kind::EnemyMine) {
        ShowBloodBar();
        return;
    }
    const Transform* tank = shared.player.LiveTank();
    // True from CheckDistance means the pickup has already been collected and handed back, so it
    // must not spin or move any more this frame.
    if (!tank || CheckDistance(*tank)) return;
    if (kind_ == Kind::Coin || kind_ == Kind::FixBox) {
        if (Transform* spinner = childTransform.get())
            spinner->Rotate(Vec3::Up(), static_cast<float>(_rotateDire) * clock().frameTime, Space::World);
        if (state == "move") FlyToward(*tank);
    } else if (isPowerUp()) {
        if (state == "move") {
            ShowGlow(false);
            FlyToward(*tank);
        } else {
            ShowGlow(true);
        }
    }
}

bool Props::CheckDistance(const Transform& tank) {
    dis = (tank.worldPosition() - transform().worldPosition()).Length();
    adsorbDis = AttractionRadius();
    // Tested before attraction, so a pickup this close is collected even when the attraction
    // radius is smaller.
    if (dis < kCollectDistance) {
        Collect();
        return true;
    }
    // Once the last enemy is gone every coin comes to the tank before the victory.
    const bool gather = kind_ == Kind::Coin && shared.LastEnemyGone();
    // Worked out afresh each frame: a pickup stops again when the tank outruns the radius, unless
    // it is a coin being gathered.
    state = dis < adsorbDis || gather ? "move" : "stop";
    return false;
}

// While the magnet runs, the radius is the ratio of the upgrade's top level, whatever level the
// player owns. It replaces the player's own radius rather than adding to it, and a missing upgrade
// or level falls back to that own value.
float Props::AttractionRadius() {
    const float own = UserData::Instance().player_attribute.propsAdsorption;
    if (shared.props.magnetProp <= 0) return own;
    const auto& upgrades = GoldPropConfig::Instance().gold_prop_list;
    const auto upgrade = upgrades.find(kAdsorptionUpgrade);
    if (upgrade == upgrades.end()) return own;
    const auto top = upgrade->second.prop_levels.find(upgrade->second.max_level);
    return top == upgrade->second.prop_levels.end() ? own : top->second.ratio;
}

void Props::Collect() {
    BattleHost::PlayMusic(collectClip, transform().worldPosition());
    ObjectBuffer::DestroyBufferObject(owner());
    switch (kind_) {
        case Kind::Coin:
            // The gold is credited before the host is checked, so it counts even when no text can
            // float up.
            shared.player.AddGold(kGold);
            if (BattleHost* host = BattleHost::current)
                FloatOver(host->AddCoinTemplate, transform().worldPosition());
            return;
        case Kind::FixBox: shared.player.AddHP(kRepair); break;
        // The power-up flags are set to 1, not raised, so a second pickup of the same kind does
        // not stack.
        case Kind::Magnet: shared.props.magnetProp = 1; break;
        case Kind::Shield: shared.props.shieldProp = 1; break;
        case Kind::Speed: shared.props.speedProp = 1; break;
        case Kind::FirePower: shared.props.firePowerProp = 1; break;
        default: return;
    }
    TextSpecialEffect(Texts::Get(TextOf(kind_)));
}

void Props::FlyToward(const Transform& tank) {
    const Vec3 toward = tank.worldPosition() - transform().worldPosition();
    // Directly above or below the tank there is no heading to take, so the last one is kept.
    if (toward.x != 0 || toward.z != 0) transform().SetWorldRotation(Quat::YawAlong(toward));
    transform().Translate(Vec3::Forward() * (kFlySpeed * clock().frameTime));
}

void Props::ShowGlow(bool on) {
    if (propEffect.empty() || !owner().isActive()) return;
    const SceneObject* first = propEffect.front().get();
    // The first glow stands for the whole list: if it already has the wanted state, the others are
    // not touched. This runs every frame, so the list is walked only on a change.
    if (!first || first->activeFlag() == on) return;
    for (const Ref<SceneObject>& glow : propEffect)
        if (SceneObject* g = glow.get()) g->SetActive(on);
}

void Props::TextSpecialEffect(const std::string& val) {
    BattleHost* host = BattleHost::current;
    if (!host) return;
    if (SpecialEffect* text = FloatOver(host->AddPropTemplate, transform().worldPosition()))
        if (Label* label = text->mainTxt.get()) label->SetText(val);
}

void Props::ApplyPlayDamage(float damage) {
    if (kind_ != Kind::EnemyMine || !owner().isActive()) return;
    isShowBlood = true;
    // Each hit restarts the bar's time, so it stays up under steady fire.
    showBloodTime = 0;
    _currentHealth -= damage;
    if (MaterialFlash* f = flash.get()) f->Flash();
    // With 10 health and hits of 4 the mine goes 6, 2, -2 and blows up on the third. No
    // ApplyNPCDamage call is made on this path.
    if (_currentHealth > 0) return;
    Explode();
    ObjectBuffer::DestroyBufferObject(owner());
}

void Props::OnContactEnter(Collider& other) {
    if (!owner().isActive()) return;
    SceneObject& toucher = other.owner();
    if (kind_ == Kind::PlayerBomb && toucher.HasTag("Enemy")) {
        // Handed back first, so a pooled bomb is already inactive when the damage message runs and
        // the check above stops a second contact.
        ObjectBuffer::DestroyBufferObject(owner());
        toucher.SendByName(Message::ApplyPlayDamage, static_cast<float>(kBombDamage));
        Explode();
    } else if (kind_ == Kind::EnemyMine && toucher.HasTag("PC")) {
        ObjectBuffer::DestroyBufferObject(owner());
        PlayerDamage::ApplyNPCDamage(kMineDamage);
        Explode();
    }
}

void Props::Explode() {
    ObjectBuffer::InstantiateObject(explosionPool, transform().worldPosition() + Vec3::Up(), Quat::Identity());
}

void Props::ShowBloodBar() {
    if (!isShowBlood) return;
    showBloodTime += clock().frameTime;
    if (showBloodTime > kBarShowTime) {
        HideBloodBar();
        return;
    }
    BattleHost* host = BattleHost::current;
    if (!host) return;
    // The bar is taken on the first hit and kept until deactivation, so later hits reuse the same
    // widget.
    if (!_bloodBar) {
        SceneObject* bar = host->TakeFloatingWidget(host->bloodBarTemplate);
        if (!bar) return;
        _bloodBar = Ref<Transform>(bar->transform());
    }
    Transform& bar = *_bloodBar;
    Vec3 at;
    if (!SpecialEffect::WidgetPoint(transform().worldPosition(), bar.owner(), at)) return;
    bar.SetLocalPosition(at + Vec3{0, kBarLift, 0});
    bar.SetLocalScale({kBarScale, kBarScale, 1});
    // Health 5 of 20 fills a quarter; a maximum of 0 gives an empty bar instead of a division by
    // zero.
    if (SceneObject* fg = bar.owner().FindChild("FG"))
        if (Image* fill = fg->FindComponent<Image>())
            fill->SetFillFraction(maxBlood > 0 ? _currentHealth / maxBlood : 0.f);
    // Shown last, once place and fill are set, so the bar does not appear at its former spot.
    bar.owner().SetActive(true);
}

// The widget is hidden but still held; OnDeactivate is what gives it back.
void Props::HideBloodBar() {
    isShowBlood = false;
    if (Transform* bar = _bloodBar.get()) bar->owner().SetActive(false);
}

}  // namespace tw

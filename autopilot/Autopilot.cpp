#include "autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/ObjectBuffer.h"
#include "data/LevelConfig.h"
#include "data/MoneyPropConfig.h"
#include "data/PlayerAttribute.h"
#include "data/UserData.h"
#include "enemies/NPC.h"
#include "enemies/NPCManager.h"
#include "flow/ButtonName.h"
#include "flow/GameLevelQuarn.h"
#include "flow/UIManager.h"
#include "platform/core/Maths.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RayHit.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/WidgetTree.h"
#include "player/ScrollCircle.h"
#include "shared/SharedState.h"

namespace tw {

namespace {

constexpr int kUiPause = 20;             // frames between two taps on menus and shops
constexpr int kResultPause = 90;         // frames the results panel takes to open
constexpr float kTntKeepAway = 32;
constexpr float kTntHoldFire = NPC::kTntReach + 4;  // a TNT tank shot dead nearer than its reach hurts the tank
constexpr float kMineKeepAway = 8;
constexpr float kBossOrbit = 34;  // beyond where a boss stands and fires its cannons
constexpr float kEnemyKeep = 20;
constexpr float kStickReach = 60;        // stick units of deflection: full speed
constexpr float kWallLook = 7;
constexpr float kPickupSafety = 12;      // no enemy this near a pickup the bot goes for
constexpr float kPickupReach = 40;
constexpr int kCoinPool = 8, kRepairPool = 9;
constexpr int kTnt = 5;
constexpr float kDodgeRange = 14;     // enemy shells nearer than this are stepped away from
constexpr int kEnemyShellPools[] = {24, 25, 26, 30, 31, 32, 33, 34, 35};
constexpr double kNoEffectFor = 3;    // seconds of firing at one target without hurting it
constexpr double kRepositionFor = 1.5;
constexpr int kFailedTapsBeforeBack = 3;
constexpr int kAsideBeforeBack = 180;  // frames a shop or the pause screen may stay open in battle
constexpr float kNoviceNextWaveDelay[] = {2, 6};  // seconds a new player takes to see NEXT WAVE

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

// Calls `visit` with each active member of a pool.
template <typename Visit>
void ForEachActive(int pool, Visit visit) {
    const ObjectBuffer* pools = ObjectBuffer::objectBuffer;
    if (!pools || pool < 0 || pool >= static_cast<int>(pools->buffer.size())) return;
    for (const auto& member : pools->buffer[static_cast<std::size_t>(pool)].objects)
        if (const SceneObject* object = member.get(); object && object->isActive()) visit(*object);
}

int HeldProps(int propId) { return ShopPolicy::Held(UserData::Instance(), propId); }


}  // namespace

Autopilot::Autopilot(World& world, Options options)
    : world_(world), options_(std::move(options)), novice_([this](float low, float high) { return Draw(low, high); }),
      random_(options_.seed) {}

std::optional<Autopilot::Profile> Autopilot::ProfileNamed(const std::string& name) {
    for (const Profile p : {Profile::skilled, Profile::novice})
        if (name == NameOf(p)) return p;
    return std::nullopt;
}

const char* Autopilot::NameOf(Profile profile) { return profile == Profile::novice ? "novice" : "skilled"; }

void Autopilot::BeforeFrame() {
    if (done_) return;
    if (tapDown_) {
        Input::FeedTouchUp(kTapFinger, lastTap_);
        tapDown_ = false;
    }
    if (waitFrames_ > 0) --waitFrames_;
    // The window shows house advertisements over the screens; a player skips them.
    if (waitFrames_ == 0 && Tap("SkipAd")) {
        waitFrames_ = kUiPause;
        return;
    }
    if (shared.game.gameState != GameState::Shop && shared.game.gameState != GameState::Pause) framesAside_ = 0;
    switch (shared.game.gameState) {
        case GameState::GameMenu: LiftStick(); InMenus(); break;
        case GameState::SelectLevel: LiftStick(); InLevelSelection(); break;
        case GameState::run: InBattle(); break;
        case GameState::GameWin: LiftStick(); OnResult(true); break;
        case GameState::GameOver: LiftStick(); OnResult(false); break;
        case GameState::Resurrection:
            // The bot plays without videos: it declines the revive.
            LiftStick();
            if (waitFrames_ == 0 && Tap(ButtonName::Return)) waitFrames_ = kUiPause;
            break;
        case GameState::Shop:
        case GameState::Pause:
            // A stray tap opened a shop or the pause screen in battle: after a while, back to the fight.
            LiftStick();
            if (++framesAside_ >= kAsideBeforeBack) {
                framesAside_ = 0;
                Input::FeedBackKey();
            }
            return;
        default: LiftStick(); break;
    }
}

bool Autopilot::Tap(const std::string& widget) {
    if (tapDown_) return false;
    const std::optional<Vec2> at = world_.Service<WidgetTree>().FindWidgetCentre(widget);
    // A widget off the screen (a level cell on the other page) cannot be touched.
    if (!at || at->x < 0 || at->y < 0 || at->x >= Screen::width() || at->y >= Screen::height()) return false;
    TapAt(*at);
    return true;
}

void Autopilot::TapAt(Vec2 pixel) {
    Input::FeedTouchDown(kTapFinger, pixel);
    lastTap_ = pixel;
    tapDown_ = true;
}

void Autopilot::InMenus() {
    if (waitFrames_ == 0 && Tap(ButtonName::StartGame)) waitFrames_ = kUiPause;
}

void Autopilot::InLevelSelection() {
    const UIManager* manager = UIManager::UIManagerScript;
    if (waitFrames_ > 0 || !manager || !manager->gameLevel) return;
    waitFrames_ = kUiPause;
    const UserData& user = UserData::Instance();
    const bool inShop = manager->GoldShop || manager->MoneyShop;
    if (inShop) {
        // A tap that bought nothing (a price the policy misjudged, a not-enough-gold dialog): stop shopping.
        if (shopGaveUp_ || (goldBeforeTap_ >= 0 && user.player_gold_num == goldBeforeTap_)) {
            shopGaveUp_ = true;
            Input::FeedBackKey();
            return;
        }
        const auto button = manager->GoldShop ? ShopPolicy::NextUpgrade(user) : ShopPolicy::NextProp(user);
        goldBeforeTap_ = user.player_gold_num;
        if (button && Tap(*button)) return;
        shopGaveUp_ = true;
        Input::FeedBackKey();
        return;
    }
    goldBeforeTap_ = -1;
    shopGaveUp_ = false;
    if (!shoppedUpgrades_) {
        shoppedUpgrades_ = true;
        if (ShopPolicy::NextUpgrade(user) && Tap(ButtonName::GoldShop)) return;
    }
    if (!shoppedProps_) {
        shoppedProps_ = true;
        if (ShopPolicy::NextProp(user) && Tap(ButtonName::MoneyShop)) return;
    }
    const int cell = NextCell();
    // The screen opens on the next battle's page; a cell on the other page is behind the arrow toward it.
    const char* arrow = cell <= GameLevelQuarn::kCellsPerPage ? "LeftBtn" : "RightBtn";
    if (Tap("Cell" + std::to_string(cell)) || Tap(arrow)) {
        failedTaps_ = 0;
        return;
    }
    // Something lies over level selection (a dialog): the back key takes it away.
    if (++failedTaps_ >= kFailedTapsBeforeBack) {
        failedTaps_ = 0;
        Input::FeedBackKey();
    }
}

int Autopilot::NextCell() const {
    const UserData& user = UserData::Instance();
    const LevelConfig& table = LevelConfig::Instance();
    const NextLevelAndSubLevel next = table.getNextLevelAndSubLevelId(user.max_passed_level_id, user.max_passed_sub_level_id);
    if (table.getSubLevel(next.next_level_id, next.next_sub_level_id))
        return GameLevelQuarn::CellOf(next.next_level_id, next.next_sub_level_id);
    std::vector<int> cells;
    for (const auto& [levelId, level] : table.levels)
        for (const auto& [subId, sub] : level.sub_levels)
            if (const int cell = GameLevelQuarn::CellOf(levelId, subId); cell >= 1 && cell <= GameLevelQuarn::kCells) cells.push_back(cell);
    return cells.empty() ? 1 : cells[static_cast<std::size_t>(battles_) % cells.size()];
}

double Autopilot::ScheduledSeconds(const SubLevelInfo& sub) {
    int bosses = 0;
    for (const auto& [kind, npc] : sub.npcs) bosses += npc.boss ? npc.num : 0;
    // A wave spawns one enemy a second, waits for each boss's warning, then runs its timer.
    const double wave = sub.npc_num + NPCManager::kBossWarning * bosses + sub.wave_interval;
    return sub.wave_num * wave;
}

double Autopilot::StuckLimit() {
    const LevelConfig& table = LevelConfig::Instance();
    if (const SubLevelInfo* sub = table.getSubLevel(shared.level.current_level_id, shared.level.current_sub_level_id))
        return ScheduledSeconds(*sub) + kFightAfterWaves;
    double longest = 0;
    for (const auto& [levelId, level] : table.levels)
        for (const auto& [subId, sub] : level.sub_levels) longest = std::max(longest, ScheduledSeconds(sub));
    return longest + kFightAfterWaves;
}

void Autopilot::InBattle() {
    const Transform* tank = shared.player.LiveTank();
    if (!tank) {
        LiftStick();
        return;
    }
    if (!inBattle_) StartBattleRecord();
    CountHealthLost();
    CallNextWaveWhenClear();
    const Vec3 at = tank->worldPosition();
    if (options_.profile == Profile::novice) {
        InBattleAsNovice(at);
        return;
    }
    PickTarget(at);
    UseProps(at);
    Drive(ChooseDirection(at));
}

void Autopilot::InBattleAsNovice(const Vec3& tank) {
    const NovicePlay::Orders orders =
        novice_.Decide(world_.clock().gameTime, shared.player.playerHP, HeldProps(MoneyPropConfig::FixBox) > 0);
    if (orders.repair) Tap("FixBox");
    // A touch that would land on a button presses the button instead: a new player aims it off them.
    else if (orders.tapAt && !tapDown_ && !world_.Service<WidgetTree>().HitTest(*orders.tapAt)) TapAt(*orders.tapAt);
    // Even a new player steers off a wall they drive into.
    Drive(AvoidWalls(tank, orders.drive));
}

// With the field clear a player calls the next wave instead of waiting out its timer: the
// skilled one at once, a new player once they have noticed the button.
void Autopilot::CallNextWaveWhenClear() {
    if (!world_.Service<WidgetTree>().FindWidgetCentre("NextWave")) {
        nextWaveDue_ = -1;
        return;
    }
    const double now = world_.clock().gameTime;
    if (nextWaveDue_ < 0)
        nextWaveDue_ = now + (options_.profile == Profile::novice ? Draw(kNoviceNextWaveDelay[0], kNoviceNextWaveDelay[1]) : 0);
    if (now >= nextWaveDue_ && Tap("NextWave")) nextWaveDue_ = -1;
}

// Every point lost counts, also those a repair gave back later.
void Autopilot::CountHealthLost() {
    if (shared.player.playerHP < lastHp_) record_.hpLost += lastHp_ - shared.player.playerHP;
    lastHp_ = shared.player.playerHP;
}

void Autopilot::StartBattleRecord() {
    inBattle_ = true;
    resultSeen_ = false;
    shoppedUpgrades_ = shoppedProps_ = false;
    const bool retry = battles_ > 0 && !record_.won && record_.level == shared.level.current_level_id &&
                       record_.subLevel == shared.level.current_sub_level_id;
    const int attempt = retry ? record_.attempt + 1 : 1;
    record_ = BattleRecord{};
    record_.level = shared.level.current_level_id;
    record_.subLevel = shared.level.current_sub_level_id;
    record_.attempt = attempt;
    const int gold = UserData::Instance().player_gold_num;
    record_.goldSpent = goldAtLastResult_ >= 0 ? std::max(0, goldAtLastResult_ - gold) : 0;
    const PlayerAttribute& a = UserData::Instance().player_attribute;
    for (int i = 0; i < 6; ++i) record_.upgrades[static_cast<std::size_t>(i)] = a.getAttributeLevelByPropId(11 + i);
    battleStart_ = world_.clock().gameTime;
    nextWaveDue_ = -1;
    lastHp_ = shared.player.playerHP;
    novice_.Reset(battleStart_);
}

void Autopilot::OnResult(bool won) {
    if (!resultSeen_ && inBattle_) {
        resultSeen_ = true;
        inBattle_ = false;
        record_.won = won;
        record_.seconds = world_.clock().gameTime - battleStart_;
        CountHealthLost();
        record_.hpLeft = shared.player.playerHP;
        record_.gold = shared.player.playerGoldNum;
        goldAtLastResult_ = UserData::Instance().player_gold_num;
        ++battles_;
        if (options_.onBattle) options_.onBattle(record_);
        const bool passedTarget = won && options_.untilLevel > 0 &&
                                  (record_.level > options_.untilLevel ||
                                   (record_.level == options_.untilLevel && record_.subLevel >= options_.untilSubLevel));
        // Without a limit the bot plays until the table's last sub-level is passed;
        // with a number of battles it plays that many, the campaign again once it is won.
        const auto [nextLevel, nextSub] = LevelConfig::Instance().getNextLevelAndSubLevelId(record_.level, record_.subLevel);
        const bool campaignPassed = won && !LevelConfig::Instance().getSubLevel(nextLevel, nextSub);
        const bool enoughBattles = options_.battles > 0 ? battles_ >= options_.battles : campaignPassed;
        if (passedTarget || enoughBattles) done_ = true;
        waitFrames_ = kResultPause;
        return;
    }
    if (waitFrames_ > 0) return;
    waitFrames_ = kUiPause;
    // Back to level selection, where the gold is spent before the next battle.
    Tap(ButtonName::Return);
}

void Autopilot::Drive(Vec3 direction) {
    const ScrollCircle* stick = ScrollCircle::Instance;
    if (!stick || direction.SqrLength() <= 0) {
        LiftStick();
        return;
    }
    const Vec2 rest{stick->StartPos.x, stick->StartPos.y};
    if (!stickDown_) {
        Input::FeedTouchDown(kStickFinger, ScrollCircle::PixelOf(rest));
        stickDown_ = true;
        return;
    }
    const Vec3 d = direction.Normalized();
    Input::FeedTouchMove(kStickFinger, ScrollCircle::PixelOf({rest.x + d.x * kStickReach, rest.y + d.z * kStickReach}));
}

void Autopilot::LiftStick() {
    if (!stickDown_) return;
    const Touch* held = Input::FindTouch(kStickFinger);
    Input::FeedTouchUp(kStickFinger, held ? held->position : Vec2{});
    stickDown_ = false;
}

float Autopilot::Draw(float low, float high) {
    const float unit = static_cast<float>(random_() >> 8) * (1.f / 16'777'216.f);  // 24 bits in [0, 1)
    return low + (high - low) * unit;
}

Vec3 Autopilot::ChooseDirection(const Vec3& tank) {
    const double now = world_.clock().gameTime;
    if (now >= nextStrafeChange_) {
        // A player changes the way they circle now and then.
        strafeSign_ = Draw(0, 1) < 0.5f ? -1.f : 1.f;
        nextStrafeChange_ = now + Draw(3, 6);
    }
    // Shooting without effect (a wall in the way, a muzzle in an obstacle): move somewhere else a while.
    if (const Transform* target = shared.player.Target()) {
        const NPC* enemy = target->owner().FindComponent<NPC>();
        const float hp = enemy ? enemy->_currentHealth : 0;
        if (target != lastTarget_ || hp < lastTargetHp_) {
            lastTarget_ = target;
            lastTargetHp_ = hp;
            lastHitTime_ = now;
        } else if (now - lastHitTime_ > kNoEffectFor && now >= repositionUntil_) {
            const float a = Draw(0, 6.2832f);
            reposition_ = {Maths::Cos(a), 0, Maths::Sin(a)};
            repositionUntil_ = now + kRepositionFor;
            lastHitTime_ = now;
        }
    }
    if (now < repositionUntil_) return AvoidWalls(tank, reposition_);
    Vec3 want = Vec3::Zero();
    const NPC* nearest = nullptr;
    float nearestDistance = 1e9f;
    bool tntNear = false;
    for (int i = 0; i < NPCManager::kSlots; ++i) {
        if (!shared.enemies.IsSlotTaken(i)) continue;
        const NPC& enemy = *shared.enemies.SceneNpc[static_cast<std::size_t>(i)];
        const Vec3 away = Flat(tank - enemy.transform().worldPosition());
        const float d = std::max(away.Length(), 0.1f);
        const Vec3 radial = away * (1 / d);
        const Vec3 around{-radial.z * strafeSign_, 0, radial.x * strafeSign_};
        if (d < nearestDistance) nearestDistance = d, nearest = &enemy;
        if (enemy.npc_id == kTnt) {
            // Inside the range where shooting it dead would hurt, getting away comes before everything else.
            const float urgency = d < kTntHoldFire ? 3.f : 1.f;
            if (d < kTntKeepAway) want = want + radial * (urgency * (kTntKeepAway - d) / 4), tntNear = true;
        } else if (enemy.boss == 1) {
            if (d < 45) want = want + around + radial * ((kBossOrbit - d) / 10);
        } else if (d < kEnemyKeep) {
            want = want + radial * ((kEnemyKeep - d) / 8) + around * 0.5f;
        }
    }
    want = want + Dodge(tank) * 2.f + AwayFromMines(tank);
    if (!tntNear)
        if (const auto pickup = SafePickup(tank)) want = want + Flat(*pickup - tank).Normalized() * 1.5f;
    // A wall between the gun and its target: go round it for a clear shot.
    if (const Transform* target = shared.player.Target(); target && !tntNear && LineBlocked(tank, target->worldPosition())) {
        const Vec3 toward = Flat(target->worldPosition() - tank).Normalized();
        want = want + Vec3{-toward.z * strafeSign_, 0, toward.x * strafeSign_} * 1.2f + toward * 0.5f;
    }
    if (want.SqrLength() < 0.01f && nearest && nearestDistance > 26)
        want = Flat(nearest->transform().worldPosition() - tank).Normalized();  // bring it into range
    return AvoidWalls(tank, want.Normalized());
}

// A step out of the line of the enemy shells flying at the tank.
Vec3 Autopilot::Dodge(const Vec3& tank) const {
    Vec3 away = Vec3::Zero();
    for (const int pool : kEnemyShellPools)
        ForEachActive(pool, [&](const SceneObject& shell) {
            const Vec3 toTank = Flat(tank - shell.transform().worldPosition());
            const float d = toTank.Length();
            const Vec3 flight = Flat(shell.transform().forward()).Normalized();
            if (d > kDodgeRange || d < 0.1f || flight.x * toTank.x + flight.z * toTank.z < 0.8f * d) return;
            // Sideways from the shell's line, to the side the tank already stands on.
            Vec3 side{-flight.z, 0, flight.x};
            if (side.x * toTank.x + side.z * toTank.z < 0) side = side * -1.f;
            away = away + side * ((kDodgeRange - d) / kDodgeRange);
        });
    return away;
}

Vec3 Autopilot::AwayFromMines(const Vec3& tank) const {
    Vec3 away = Vec3::Zero();
    ForEachActive(ObjectBuffer::kEnemyMine, [&](const SceneObject& mine) {
        const Vec3 from = Flat(tank - mine.transform().worldPosition());
        const float d = from.Length();
        if (d < kMineKeepAway && d > 0.1f) away = away + from * ((kMineKeepAway - d) / (2 * d));
    });
    return away;
}

bool Autopilot::LineBlocked(const Vec3& from, const Vec3& to) const {
    const Vec3 along = Flat(to - from);
    const float distance = along.Length();
    RayHit hit;
    return distance > 0 && Physics::CastRay({from.x, 1, from.z}, along * (1 / distance), hit, distance) && hit.collider &&
           hit.collider->owner().HasTag("newwall");
}

Vec3 Autopilot::AvoidWalls(const Vec3& tank, Vec3 direction) const {
    if (direction.SqrLength() <= 0) return direction;
    auto blocked = [&](const Vec3& d) {
        RayHit hit;
        return Physics::CastRay({tank.x, 0.5f, tank.z}, d, hit, kWallLook) && hit.collider &&
               hit.collider->owner().HasTag("newwall");
    };
    if (!blocked(direction)) return direction;
    for (const float turn : {45.f, -45.f, 90.f, -90.f, 135.f, -135.f}) {
        const Vec3 d = Quat::AngleAxis(turn * strafeSign_, Vec3::Up()) * direction;
        if (!blocked(d)) return d;
    }
    return direction * -1.f;
}

const NPC* Autopilot::MostDangerous(const Vec3& tank) const {
    const NPC* best = nullptr;
    float bestScore = -1e9f;
    for (int i = 0; i < NPCManager::kSlots; ++i) {
        if (!shared.enemies.IsSlotTaken(i)) continue;
        const NPC& enemy = *shared.enemies.SceneNpc[static_cast<std::size_t>(i)];
        if (!enemy.inScreen) continue;
        const float d = Flat(tank - enemy.transform().worldPosition()).Length();
        // Too near to shoot a TNT tank dead: its blast would hit the tank; drive away and shoot another.
        if (enemy.npc_id == kTnt && d <= kTntHoldFire) continue;
        const float score = (enemy.npc_id == kTnt && d < kTntKeepAway + 5 ? 1000.f : enemy.boss == 1 ? 500.f : 100.f) - d;
        if (score > bestScore) bestScore = score, best = &enemy;
    }
    return best;
}

void Autopilot::PickTarget(const Vec3& tank) {
    if (tapDown_ || world_.clock().frameCount % 15 != 0) return;
    const NPC* enemy = MostDangerous(tank);
    const Camera* camera = Camera::FindByRole(CameraRole::Main);
    if (!enemy || !camera || shared.player.Target() == &enemy->transform()) return;
    const Vec3 p = camera->WorldToScreen(enemy->transform().worldPosition());
    // A tap on the stick's area or a button would press that instead.
    const Vec2 at{p.x, p.y};
    if (at.x > 0 && at.y > 0 && at.x < Screen::width() && at.y < Screen::height() &&
        !world_.Service<WidgetTree>().HitTest(at))
        TapAt(at);
}

void Autopilot::UseProps(const Vec3& tank) {
    if (tapDown_ || waitFrames_ > 0) return;
    if (shared.player.playerHP < 40 && HeldProps(MoneyPropConfig::FixBox) > 0 && Tap("FixBox")) {
        waitFrames_ = 60;
        return;
    }
    if (shared.props.shieldProp > 0 || HeldProps(MoneyPropConfig::Shield) <= 0 || shared.player.playerHP >= 75) return;
    // Low, and no repair box left: the shield is the last thing between the tank and the next hits.
    if (shared.player.playerHP < 35) {
        if (Tap("Shield")) waitFrames_ = 60;
        return;
    }
    for (int i = 0; i < NPCManager::kSlots; ++i) {
        if (!shared.enemies.IsSlotTaken(i)) continue;
        const NPC& enemy = *shared.enemies.SceneNpc[static_cast<std::size_t>(i)];
        if (enemy.boss == 1 && Flat(tank - enemy.transform().worldPosition()).Length() < enemy.stopDistance + 2) {
            if (Tap("Shield")) waitFrames_ = 60;
            return;
        }
    }
}

std::optional<Vec3> Autopilot::SafePickup(const Vec3& tank) const {
    std::optional<Vec3> best;
    float bestDistance = kPickupReach;
    const int wanted[] = {shared.player.playerHP < 80 ? kRepairPool : kCoinPool, kCoinPool};
    for (const int pool : wanted) {
        ForEachActive(pool, [&](const SceneObject& pickup) {
            const Vec3 at = pickup.transform().worldPosition();
            const float d = Flat(at - tank).Length();
            if (d >= bestDistance) return;
            bool safe = true;
            for (int i = 0; i < NPCManager::kSlots && safe; ++i)
                if (shared.enemies.IsSlotTaken(i))
                    safe = Flat(at - shared.enemies.SceneNpc[static_cast<std::size_t>(i)]->transform().worldPosition())
                               .Length() > kPickupSafety;
            if (safe) best = at, bestDistance = d;
        });
        if (best) return best;
    }
    return best;
}

}  // namespace tw

#include "content/HudExtras.h"

#include <algorithm>
#include <cmath>

#include "content/ScreenDepth.h"
#include "content/StickLayout.h"
#include "content/UiKit.h"
#include "content/UiStyle.h"
#include "enemies/NPCManager.h"
#include "flow/BossAlert.h"
#include "flow/GameScene.h"
#include "flow/HealthAlert.h"
#include "flow/StickHint.h"
#include "flow/UIManager.h"
#include "flow/WaveCall.h"
#include "platform/script/StateDump.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "player/ScrollCircle.h"

namespace tw {

namespace {

// Below the tank, which stands in the middle of the screen, above the prop buttons and right of the
// stick's hint (4:3 screens are the narrowest).
constexpr float kBannerY = -120;
constexpr Color kBossRed = Color::Rgb(0xe04a3a);
// The stick's hint stands this far above the stick's touch area: half its text and a gap.
constexpr float kHintLift = 32;
// How far the base's heading arrow reaches from the base's centre, in stick units.
constexpr float kArrowReach = 140;

// A component of the open battle screen.
template <class Part>
const Part* OnHud() {
    const UIManager* manager = UIManager::UIManagerScript;
    const SceneObject* hud = manager && UIManager::BattleScreenOpen() ? manager->gameScene.get() : nullptr;
    if (!hud) return nullptr;
    std::vector<Part*> found;
    hud->CollectComponentsBelow(found);
    return found.empty() ? nullptr : found.front();
}

bool Shown(const SceneObject* object) { return object && object->isActive(); }

}  // namespace

void HudExtras::Build(SceneObject& hud, GameScene& screen) {
    BuildBossAlert(hud, screen);
    BuildWaveCall(hud);
    BuildStickHint(hud);
}

void HudExtras::BuildBossAlert(SceneObject& hud, GameScene& screen) {
    SceneObject& banner = UiKit::Node(hud, "BossIncoming", {0, kBannerY});
    banner.Attach<Panel>().depth = ScreenDepth::kGameUI + 1;
    // The Chinese warning is shorter: its ribbon too.
    UiKit::SizeByLanguage(UiKit::AddSliced(banner, "ribbon", "banner", {}, {440, 96}, kBossRed, 1).owner(), {0.72f, 1, 1});
    Label& text = UiKit::AddLabel(banner, "text", TextKey{"hud.boss_incoming"}, {0, 3}, UiStyle::kHeadingSize, UiStyle::kText, 2);
    text.edge = TextEdge::Outline;
    text.edgeColor = UiStyle::kInk;
    text.maxWidth = 400;
    BossAlert& alert = hud.Attach<BossAlert>();
    alert.banner = Ref<SceneObject>(banner);
    alert.hud = Ref<GameScene>(screen);
}

void HudExtras::BuildWaveCall(SceneObject& hud) {
    WaveCall& call = hud.Attach<WaveCall>();
    Label& countdown = UiKit::AddLabel(hud, "nextWaveIn", "", {0, kBannerY + 20}, UiStyle::kBodySize,
                                       UiStyle::kText, 3);
    countdown.edge = TextEdge::Outline;
    countdown.edgeColor = UiStyle::kInk;
    call.countdown = Ref<Label>(countdown);
    Button& button = UiKit::AddButton(hud, "NextWave", TextKey{"hud.next_wave"}, {0, kBannerY - 50}, {260, 76}, "button_green",
                                      [&call] { call.NextWave(); });
    call.nextWaveButton = Ref<SceneObject>(button.owner());
}

void HudExtras::BuildStickHint(SceneObject& hud) {
    SceneObject& hint = UiKit::Node(hud, "stickHint");
    Label& text = UiKit::AddLabel(hint, "text", TextKey{"hud.stick_hint"}, {}, UiStyle::kButtonSize, UiStyle::kAccentLight, 3);
    text.edge = TextEdge::Outline;
    text.edgeColor = UiStyle::kInk;
    // Over the base's resting place, above the stick's touch area and above the base's heading arrow
    // wherever it points, whatever the screen's shape.
    hint.Attach<StickHint>().place = [] {
        const float wide = UiKit::ScreenWidth(), high = UiKit::ScreenHeight();
        const float perStickUnit = wide / ScrollCircle::kStickUnitsAcross;
        const float areaTop = high * StickLayout::kAreaHeightShare;
        const float arrowTop = (StickLayout::kRestFromCorner + kArrowReach) * perStickUnit;
        return Vec3{-wide / 2 + StickLayout::kRestFromCorner * perStickUnit, -high / 2 + std::max(areaTop, arrowTop) + kHintLift,
                    0};
    };
}

void HudExtras::AddDumpKeys() {
    StateDump::Add("bossAlert", [] {
        const BossAlert* alert = OnHud<BossAlert>();
        return StateDump::Number(alert && alert->showing() ? 1 : 0);
    });
    StateDump::Add("healthAlert", [] {
        const HealthAlert* alert = OnHud<HealthAlert>();
        return StateDump::Number(alert && alert->inDanger() ? 1 : 0);
    });
    StateDump::Add("nextWaveIn", [] {
        const NPCManager* director = UIManager::BattleScreenOpen() ? NPCManager::running.get() : nullptr;
        const float left = director ? director->SecondsToNextWave() : -1;
        return StateDump::Number(left < 0 ? -1 : static_cast<int>(std::ceil(left)));
    });
    StateDump::Add("nextWaveButton", [] {
        const WaveCall* call = OnHud<WaveCall>();
        return StateDump::Number(call && Shown(call->nextWaveButton.get()) ? 1 : 0);
    });
    StateDump::Add("stickHint", [] {
        const StickHint* hint = OnHud<StickHint>();
        return StateDump::Number(hint && hint->owner().isActive() ? 1 : 0);
    });
}

}  // namespace tw

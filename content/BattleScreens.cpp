/*
 * Builds the battle's own screens in code: the HUD, the pause window, the results and the revive
 * offer. Fill hands UIManager a template for each, along with the two shop templates, and each
 * template pairs a root name with the function that fills that root. A build function attaches the
 * screen's flow component, creates the widgets and stores references to them in that component,
 * which later drives them. Where those references go into lists, the order of creation is the
 * index the component sees. AddDumpKeys reads the same components back for the headless state
 * dump.
 */
#include "content/BattleScreens.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "content/GameSounds.h"
#include "content/HudExtras.h"
#include "content/ScreenDepth.h"
#include "content/ShopScreens.h"
#include "content/ShotContent.h"
#include "content/TankContent.h"
#include "content/UiKit.h"
#include "content/UiStyle.h"
#include "data/GoldPropConfig.h"
#include "data/UserData.h"
#include "flow/ButtonName.h"
#include "flow/CounterFade.h"
#include "flow/GameLevelQuarn.h"
#include "flow/GameOver.h"
#include "flow/GamePause.h"
#include "flow/GameScene.h"
#include "flow/GetReward.h"
#include "flow/HealthAlert.h"
#include "flow/NotEnoughtCoin.h"
#include "flow/Resurrection.h"
#include "flow/UIManager.h"
#include "layout/CatalogueText.h"
#include "platform/scene/SceneObject.h"
#include "platform/script/StateDump.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScaleTween.h"
#include "shared/SharedState.h"

namespace tw {

namespace {

// The enemy kinds in counter order: tanks 1–5, then the bosses 101–107.
constexpr Color kKindColors[] = {
    Color::Rgb(0xc9c2a6), Color::Rgb(0x9fb86a), Color::Rgb(0x6fa0c8), Color::Rgb(0xd6a24e), Color::Rgb(0xb07ac8),
    Color::Rgb(0xe05a4a), Color::Rgb(0xe0784a), Color::Rgb(0xd84a7a), Color::Rgb(0xc83a3a), Color::Rgb(0xe8a13a),
    Color::Rgb(0xa83ad8), Color::Rgb(0xf05050)};
// Taken from the colour table, so a colour added there adds a counter. The twelve kinds fill two
// rows of six.
constexpr int kCounters = static_cast<int>(std::size(kKindColors));
constexpr int kCounterColumns = 6;

// One row of the prop button table. The use pointer is called on the HUD's GameScene when the
// button is tapped, so it must name a method without arguments.
struct PropButtonLook {
    const char* prop;  // the label's name, which the HUD reads as the prop
    const char* icon;
    void (GameScene::*use)();
};
// The order matters twice: the first row gets the rightmost button, and the count labels enter the
// HUD's list in this order.
constexpr PropButtonLook kPropButtons[] = {{"FixBox", "icon_fixbox", &GameScene::UseProp_FixBOX},
                                           {"FirePower", "icon_firepower", &GameScene::UseProp_FirePower},
                                           {"Shield", "icon_shield", &GameScene::UseProp_Shield},
                                           {"Speed", "icon_speed", &GameScene::UseProp_Speed}};
// The timers in the HUD's order: fire power, magnet, shield, speed.
constexpr const char* kTimerIcons[] = {"icon_firepower", "icon_magnet", "icon_shield", "icon_speed"};
// Read with the same index as kTimerIcons. Both tables need an entry for each of
// GameScene::kPropTimers, since BuildPropTimers indexes them without a check.
constexpr Color kTimerColors[] = {Color::Rgb(0xff8a3a), Color::Rgb(0xe05a5a), Color::Rgb(0x5ab0ff), Color::Rgb(0xffd84a)};

// A small round "x" in a window's top-right corner that reports "Close".
void CloseCorner(SceneObject& window, Vec2 windowSize, SceneObject& screen) {
    // The centre lies 18 units in from both edges: in a 620 by 620 window that is (292, 292). The
    // button is 76 wide, so it reaches 20 units past the corner.
    Button& button = UiKit::AddReportingButton(window, ButtonName::Close, "", {windowSize.x / 2 - 18, windowSize.y / 2 - 18},
                                               {76, 76}, "round_button", screen);
    UiKit::AddSprite(button.owner(), "x", "cross", {0, 0}, {36, 36}, Color::White(), 4);
}

// A coin with an amount beside it that grows to the right, away from the coin.
Label& GoldLine(SceneObject& parent, const std::string& name, Vec2 at, float size) {
    // All offsets scale with the text size. At size 48 and x 0 the coin is 57.6 wide and centred
    // at -43.2, so it ends at -14.4, and the amount starts at -4.8.
    UiKit::AddSprite(parent, name + "Coin", "coin", {at.x - size * 0.9f, at.y}, {size * 1.2f, size * 1.2f}, Color::White(), 3);
    Label& amount = UiKit::AddLabel(parent, name, "0", {at.x - size * 0.1f, at.y + 2}, size, UiStyle::kGold, 3);
    amount.alignment = TextAlign::Left;
    amount.edge = TextEdge::Outline;
    amount.edgeColor = UiStyle::kInk;
    return amount;
}

// The battle's name under a results panel's banner.
Label& BattleName(SceneObject& window) {
    return UiKit::AddLabel(window, "battle", "", {0, 196}, 26, UiStyle::kAccentLight, 3);
}

// The captions of a row of narrow buttons.
constexpr Color kHealthColor = Color::Rgb(0x6ee05a);

// Hands the same button back, so a call can be wrapped around the one that creates the button and
// the result still used.
Button& SmallCaption(Button& button) {
    UiKit::CaptionOf(button).fontSize = 28;
    return button;
}

// A bar in plain colour that fills from the left: it is redrawn at a new length every frame.
Image& Bar(SceneObject& parent, const std::string& name, Vec2 at, Vec2 size, Color color) {
    Image& bar = UiKit::Node(parent, name, at).Attach<Image>();
    bar.size = size;
    bar.color = color;
    bar.depth = 3;
    bar.filled = true;
    return bar;
}

// The clip lasts until its last key, so the keys must be in time order and there must be at least
// one. The length is read first because the keys are moved into the track afterwards.
AnimationClipPtr PopClip(const char* name, std::vector<AnimationKey> keys) {
    const float length = keys.back().time;
    auto clip = std::make_shared<AnimationClip>(name, length);
    clip->Track("", AnimatedProperty::LocalScale, std::move(keys));
    return clip;
}

// A results panel: a window that springs open and pulses on a click, in unscaled time.
SceneObject& ResultsPanel(SceneObject& root, GameOver& screen, const char* name, TextKey title, Vec2 size) {
    // The animator sits on the outer panel, so the window and everything in it scale together. The
    // open clip grows from 0.4 to 1.06 at 0.24 and settles at 1 at 0.36; the click clip dips to
    // 0.97 and returns. The end of either clip reaches the GameOver as AnimateFinished, without
    // the clip's name. Unscaled time keeps the clips running when the game's time scale is zero.
    SceneObject& panel = UiKit::Node(root, name);
    UiKit::Window(panel, title, size);
    Animator& animator = panel.Attach<Animator>();
    animator.unscaledTime = true;
    animator.AddState(PopClip(GameOver::kOpenState, {{0, {0.4f, 0.4f, 1}}, {0.24f, {1.06f, 1.06f, 1}}, {0.36f, Vec3::One()}}));
    animator.AddState(PopClip(GameOver::kClickState, {{0, Vec3::One()}, {0.07f, {0.97f, 0.97f, 1}}, {0.16f, Vec3::One()}}));
    animator.onEnd = [&screen](const std::string&) { screen.AnimateFinished(); };
    return panel;
}

// The results screen while it is open.
const GameOver* OpenResults() {
    // Null when there is no manager, no results screen, a screen already marked destroyed, or one
    // without a GameOver. Callers need only this one check before they read the component.
    const UIManager* manager = UIManager::UIManagerScript;
    const SceneObject* screen = manager ? manager->gameOver.get() : nullptr;
    return screen && !screen->IsDestroyed() ? screen->FindComponent<GameOver>() : nullptr;
}

// The dialogs of one kind open under the pop-up parent; none on its way out.
template <class Dialog>
std::vector<const Dialog*> OpenPopUps() {
    // A destroyed dialog can still be found below the parent, so those are dropped after
    // collecting. The list is empty without a manager or a pop-up parent. It holds plain pointers
    // that own nothing: use them at once and look them up again next time.
    std::vector<const Dialog*> open;
    const UIManager* manager = UIManager::UIManagerScript;
    if (manager && manager->PopUI) manager->PopUI->CollectComponentsBelow(open);
    std::erase_if(open, [](const Dialog* dialog) { return dialog->owner().IsDestroyed(); });
    return open;
}

}  // namespace

// Only templates are set here. A template left out would leave UIManager without that screen's
// recipe.
void BattleScreens::Fill(UIManager& manager) {
    manager.GameSceneTemplate = HudTemplate();
    manager.pauseTemplate = PauseTemplate();
    manager.gameOverTemplate = ResultsTemplate();
    manager.resurrectionTemplate = ReviveTemplate();
    manager.GoldShopTemplate = ShopScreens::GoldShopTemplate();
    manager.MoneyShopTemplate = ShopScreens::MoneyShopTemplate();
}

Template BattleScreens::HudTemplate() { return Template("GameScene", BuildHud); }
Template BattleScreens::PauseTemplate() { return Template("GamePause", BuildPause); }
Template BattleScreens::ResultsTemplate() { return Template("GameOver", BuildResults); }
Template BattleScreens::ReviveTemplate() { return Template("Resurrection", BuildRevive); }

// The GameScene is attached before the parts are built because each builder below writes its
// references into it. The root also serves as the screen that the HUD's reporting buttons report
// to.
void BattleScreens::BuildHud(SceneObject& root) {
    UiKit::ScreenPanel(root, ScreenDepth::kGameUI);
    GameScene& hud = root.Attach<GameScene>();
    ShotContent::AddLowHealthOverlay(root);
    BuildHudTop(root, hud);
    BuildUnitCounters(root, hud);
    BuildPropTimers(root, hud);
    BuildPropButtons(root, hud);
    BuildWaveTip(root, hud);
    TankContent::BuildStick(root);
    HudExtras::Build(root, hud);
}

// Fills sceneLabel with the gold label first and the wave label second. GameScene sees them by
// position, so a label pushed between them would shift the wave's index.
void BattleScreens::BuildHudTop(SceneObject& root, GameScene& hud) {
    // Gold top left, wave and health top centre, pause and the shops top right.
    SceneObject& left = UiKit::Corner(root, "topLeft", MyUIAnchor::Side::TopLeft);
    Sprite& purse = UiKit::AddSliced(left, "purse", "panel", {110, -50}, {180, 76}, Color(1, 1, 1, 0.9f), 1);
    UiKit::AddSprite(purse.owner(), "coin", "coin", {-52, 0}, {46, 46}, Color::White(), 3);
    // The purse is 180 wide, so its right edge is 90 from its centre. A left-aligned label that
    // starts at -22 and is at most 100 wide ends at 78, which keeps a large amount inside the
    // panel.
    Label& gold = UiKit::AddLabel(purse.owner(), "gold", "0", {-22, 2}, 36, UiStyle::kGold, 3);
    gold.alignment = TextAlign::Left;
    gold.maxWidth = 100;
    hud.sceneLabel.push_back(Ref<Label>(gold));

    SceneObject& top = UiKit::Corner(root, "top", MyUIAnchor::Side::Top);
    Sprite& board = UiKit::AddSliced(top, "waveBoard", "panel", {0, -58}, {400, 100}, Color(1, 1, 1, 0.9f), 1);
    // The battle's name is worked out from curlevel while the HUD is built, so the level must be
    // chosen before then. BattleName is given one more than curlevel: a curlevel of 0 asks for
    // battle 1.
    CatalogueText::Put(UiKit::AddLabel(board.owner(), "level", "", {-110, 22}, 24, UiStyle::kTextDim, 3), "common.level",
                       {GameLevelQuarn::BattleName(shared.level.curlevel + 1)});
    UiKit::AddLabel(board.owner(), "waveCaption", TextKey{"hud.wave"}, {50, 22}, 24, UiStyle::kTextDim, 3);
    Label& wave = UiKit::AddLabel(board.owner(), "wave", "1/1", {130, 22}, 30, UiStyle::kText, 3);
    hud.sceneLabel.push_back(Ref<Label>(wave));
    Sprite& heart = UiKit::AddSprite(board.owner(), "heart", "icon_fixbox", {-165, -18}, {34, 34}, Color::White(), 3);
    // The backing is 316 by 30 and the bar over it 306 by 20 at the same centre, which leaves a
    // rim of 5 units all round. Change the two sizes together.
    UiKit::AddSliced(board.owner(), "bloodBack", "bar_back", {18, -18}, {316, 30}, Color::White(), 2);
    hud.BloodBar = Ref<Image>(Bar(board.owner(), "BloodBar", {18, -18}, {306, 20}, kHealthColor));
    // The alert copies the HUD's reference to the health bar, so this must come after BloodBar is
    // set; earlier it would copy an empty reference. Its safe colour is the one the bar was built
    // with, so a healthy tank's bar keeps its look.
    HealthAlert& alert = root.Attach<HealthAlert>();
    alert.bar = hud.BloodBar;
    alert.heart = Ref<SceneObject>(heart.owner());
    alert.safeColor = kHealthColor;
    alert.warningClip = GameSounds::Get("warning");

    SceneObject& right = UiKit::Corner(root, "topRight", MyUIAnchor::Side::TopRight);
    Button& pause = UiKit::AddReportingButton(right, ButtonName::Pause, "", {-58, -58}, {84, 84}, "round_button", root);
    UiKit::AddSprite(pause.owner(), "icon", "pause", {0, 0}, {40, 40}, Color::White(), 4);
    // The shops stand in a column under the pause button, clear of the wave board on narrow screens.
    UiKit::CaptionOf(UiKit::AddReportingButton(right, ButtonName::GoldShop, TextKey{"common.upgrade"}, {-112, -146}, {200, 70}, "button_green", root))
        .fontSize = 28;
    UiKit::CaptionOf(UiKit::AddReportingButton(right, ButtonName::MoneyShop, TextKey{"hud.props"}, {-112, -224}, {200, 70}, "button_blue", root))
        .fontSize = 28;
}

// Each pass adds one entry to unitWidget, unitsLabel and the fade's counters, so one index means
// the same kind in all three lists. Skipping a push for some kind would put every later kind out
// of step.
void BattleScreens::BuildUnitCounters(SceneObject& root, GameScene& hud) {
    // One counter a kind, in two rows under the wave board; only the kinds of the sub-level show.
    SceneObject& top = UiKit::Corner(root, "counters", MyUIAnchor::Side::Top);
    CounterFade& fade = root.Attach<CounterFade>();
    // Set before the loop, which draws each counter at this size, so the area the fade works with
    // and the area on screen agree.
    fade.counterSize = {100, 50};
    for (int k = 0; k < kCounters; ++k) {
        // The remainder picks the column and the quotient the row: k = 7 is column 1, row 1, at
        // (-162, -196). Columns run from -270 to 270, so a row is centred. Counters of 100 by 50
        // leave gaps of 8 across and 6 down.
        const Vec2 at{-270.f + 108.f * static_cast<float>(k % kCounterColumns), -140.f - 56.f * static_cast<float>(k / kCounterColumns)};
        Sprite& back = UiKit::AddSliced(top, "unit" + std::to_string(k), "bar_back", at, fade.counterSize, Color(1, 1, 1, 0.85f), 1);
        // The first five kinds are the ordinary tanks and get the tank icon; from k = 5 on they
        // are bosses.
        UiKit::AddSprite(back.owner(), "icon", k < 5 ? "enemy" : "enemy_boss", {-28, 0}, {38, 38}, kKindColors[k], 2);
        // Left-aligned beside the icon, so a two-digit count grows away from it.
        Label& count = UiKit::AddLabel(back.owner(), "count", "x0", {-4, 1}, 24, UiStyle::kText, 3);
        count.alignment = TextAlign::Left;
        hud.unitWidget.push_back(Ref<SceneObject>(back.owner()));
        hud.unitsLabel.push_back(Ref<Label>(count));
        // A panel of its own, in the screen's turn, so that it fades whole while an enemy is under it.
        Panel& own = back.owner().Attach<Panel>();
        own.depth = ScreenDepth::kGameUI;
        fade.counters.push_back(Ref<Panel>(own));
    }
}

void BattleScreens::BuildPropTimers(SceneObject& root, GameScene& hud) {
    // Under the purse, clear of the stick's corner.
    SceneObject& left = UiKit::Corner(root, "timers", MyUIAnchor::Side::TopLeft);
    // Badges stand 76 apart and are 64 wide, so 12 units stay free between them: the first is at
    // 55, the second at 131. PropObj and PropSlider have fixed places, so index i must mean the
    // same prop here, in the icon and colour tables and in GameScene::PropTimers.
    for (int i = 0; i < GameScene::kPropTimers; ++i) {
        Sprite& badge = UiKit::AddSprite(left, "prop" + std::to_string(i), "badge", {55.f + 76.f * i, -135}, {64, 64},
                                         Color::White(), 1);
        UiKit::AddSprite(badge.owner(), "icon", kTimerIcons[i], {0, 4}, {40, 40}, Color::White(), 2);
        UiKit::AddSliced(badge.owner(), "back", "bar_back", {0, -38}, {62, 14}, Color::White(), 2);
        hud.PropObj[static_cast<std::size_t>(i)] = Ref<SceneObject>(badge.owner());
        hud.PropSlider[static_cast<std::size_t>(i)] = Ref<Image>(Bar(badge.owner(), "slider", {0, -38}, {56, 8}, kTimerColors[i]));
    }
}

void BattleScreens::BuildPropButtons(SceneObject& root, GameScene& hud) {
    // Bottom right, under the player's right thumb.
    SceneObject& right = UiKit::Corner(root, "props", MyUIAnchor::Side::BottomRight);
    // The buttons run leftwards from the corner. With a step of 122 and a width of 104 they stand
    // at -80, -202, -324 and -446, with 18 units between neighbours.
    float x = -80;
    for (const PropButtonLook& look : kPropButtons) {
        // The button's action holds the HUD by reference and its own copy of the method pointer.
        // The HUD component sits on the root above this button, so it must stay there as long as
        // the button can be tapped.
        Button& button = UiKit::AddButton(right, std::string(look.prop) + "Button", "", {x, 82}, {104, 104},
                                          "prop_button", [&hud, use = look.use] { (hud.*use)(); });
        UiKit::AddSprite(button.owner(), "icon", look.icon, {-2, 6}, {54, 54}, Color::White(), 4);
        // The count sits in a badge on the button's corner; the HUD shows and hides the button through it.
        Sprite& badge = UiKit::AddSprite(button.owner(), "badge", "badge", {34, -34}, {44, 44}, Color::White(), 5);
        // This label carries the bare prop name, while the button's name has "Button" added. Since
        // the HUD takes the prop from the label's name, renaming it changes which prop the count
        // stands for.
        Label& count = UiKit::AddLabel(badge.owner(), look.prop, "0", {0, 1}, 24, UiStyle::kText, 6);
        count.maxWidth = 30;
        hud.propButton_lable.push_back(Ref<Label>(count));
        x -= 122;
    }
}

void BattleScreens::BuildWaveTip(SceneObject& root, GameScene& hud) {
    SceneObject& tip = UiKit::Node(root, "TipWavePanel", {0, 130});
    tip.Attach<Panel>().depth = ScreenDepth::kGameUI + 1;
    // The Chinese call is shorter: its ribbon too.
    UiKit::SizeByLanguage(UiKit::AddSliced(tip, "ribbon", "banner", {}, {520, 96}, Color::White(), 1).owner(), {0.85f, 1, 1});
    Label& text = UiKit::AddLabel(tip, "waveSprite", TextKey{"hud.new_wave"}, {0, 3}, UiStyle::kTitleSize, UiStyle::kText, 2);
    text.edge = TextEdge::Outline;
    text.edgeColor = UiStyle::kInk;
    // Both tracks span the full 2.4. The ribbon grows from 0.3 to 1.1 at 0.25 and rests at 1 from
    // 0.4 on, while alpha reaches 1 at 0.2, holds until 1.9 and is back at 0 at the end. Alpha
    // keys carry their value in the first component only. To show the tip longer, move the last
    // keys of both tracks and the clip's length together.
    auto clip = std::make_shared<AnimationClip>("TipWave", 2.4f);
    clip->Track("", AnimatedProperty::LocalScale, {{0, {0.3f, 0.3f, 1}}, {0.25f, {1.1f, 1.1f, 1}}, {0.4f, Vec3::One()}, {2.4f, Vec3::One()}});
    clip->Track("", AnimatedProperty::Alpha, {{0, {0, 0, 0}}, {0.2f, {1, 0, 0}}, {1.9f, {1, 0, 0}}, {2.4f, {0, 0, 0}}});
    // The clip is only added here, not started. The HUD receives the player, the panel and the
    // label, so it can set the text and run the clip for each wave.
    ClipPlayer& player = tip.Attach<ClipPlayer>();
    player.AddClip(clip);
    hud.TipWavePanel = Ref<SceneObject>(tip);
    hud.tipWaveClip = Ref<ClipPlayer>(player);
    hud.waveSprite = Ref<Label>(text);

    // An announcement over the field, like the wave banner: drawn above the rest of the HUD.
    SceneObject& prompt = UiKit::Node(root, "PromptPanel", {0, 40});
    prompt.Attach<Panel>().depth = ScreenDepth::kGameUI + 1;
    Label& ready = UiKit::AddLabel(prompt, "ready", TextKey{"hud.get_ready"}, {0, 0}, 72, UiStyle::kAccentLight, 3);
    ready.edge = TextEdge::Outline;
    ready.edgeColor = UiStyle::kInk;
    hud.PromptPanel = Ref<SceneObject>(prompt);
}

namespace {

// The music and sound switches side by side; each shows the state it is in
// and a tap turns it over, as on the settings screen.
void AddPauseSwitches(SceneObject& window, GamePause& pause, float y) {
    // openButton and closeButton point at the GamePause fields to fill, and turn is the method a
    // tap calls, so one loop can build both switches.
    struct Switch {
        const char* open;
        const char* close;
        const char* offText;  // catalogue keys
        const char* onText;
        float x;
        Ref<SceneObject>* openButton;
        Ref<SceneObject>* closeButton;
        void (GamePause::*turn)(bool);
    };
    // The names tell what a tap does, the captions the present state: "musicopen" reads as off and
    // its tap calls SwitchMusic(true). Both buttons of a switch stand in the same place, so
    // GamePause must show just one of them at a time, which is why it gets references to both.
    const Switch switches[] = {
        {"musicopen", "musicclose", "pause.music_off", "pause.music_on", -112, &pause.musicopen, &pause.musicclose, &GamePause::SwitchMusic},
        {"soundopen", "soundclose", "pause.sound_off", "pause.sound_on", 112, &pause.soundopen, &pause.soundclose, &GamePause::SwitchSound}};
    for (const Switch& s : switches) {
        *s.openButton = Ref<SceneObject>(SmallCaption(UiKit::AddButton(window, s.open, TextKey{s.offText}, {s.x, y}, {206, 76}, "button_grey",
                                                                      [&pause, turn = s.turn] { (pause.*turn)(true); }))
                                             .owner());
        *s.closeButton = Ref<SceneObject>(SmallCaption(UiKit::AddButton(window, s.close, TextKey{s.onText}, {s.x, y}, {206, 76}, "button_green",
                                                                       [&pause, turn = s.turn] { (pause.*turn)(false); }))
                                              .owner());
    }
}

}  // namespace

// The GamePause comes first because the label and the switches are stored in it. The paired
// buttons are 206 wide at -112 and 112, so they leave 18 units between them and span -215 to 215,
// the same 430 as the wide resume button above.
void BattleScreens::BuildPause(SceneObject& root) {
    GamePause& pause = root.Attach<GamePause>();
    const Vec2 size{620, 620};
    SceneObject& window = UiKit::PopUp(root, TextKey{"pause.title"}, size, ScreenDepth::kPopUI, 0.6f);
    pause.level = Ref<Label>(UiKit::AddLabel(window, "level", "", {0, 190}, UiStyle::kHeadingSize, UiStyle::kAccentLight, 3));
    UiKit::AddReportingButton(window, ButtonName::Continue, TextKey{"pause.resume"}, {0, 95}, {430, 96}, "button_green", root);
    UiKit::AddReportingButton(window, ButtonName::Retry, TextKey{"pause.restart"}, {-112, -15}, {206, 84}, "button_orange", root);
    UiKit::AddReportingButton(window, ButtonName::ReturnGameLevel, TextKey{"common.levels"}, {112, -15}, {206, 84}, "button_blue", root);
    AddPauseSwitches(window, pause, -115);
    UiKit::AddReportingButton(window, ButtonName::Quit, TextKey{"pause.save_quit"}, {0, -220}, {430, 84}, "button_red", root);
    CloseCorner(window, size, root);
}

// Builds the victory and the defeat panel side by side under one GameOver, which picks the one to
// show. Buttons with a ButtonName report to the root; Upgrade and ContinueGame call the GameOver
// directly.
void BattleScreens::BuildResults(SceneObject& root) {
    GameOver& screen = root.Attach<GameOver>();
    UiKit::ScreenPanel(root, ScreenDepth::kPopUI);
    UiKit::Dimmer(root, 0.65f);
    const Vec2 size{720, 520};

    SceneObject& win = ResultsPanel(root, screen, "GameVictory", TextKey{"results.victory"}, size);
    // The contents go into the child named "window" that ResultsPanel's UiKit::Window call makes.
    // The pointer is used without a check, so that name must stay the same on both sides.
    SceneObject& winWindow = *win.FindChild("window");
    screen.battleNames.push_back(Ref<Label>(BattleName(winWindow)));
    // The stars stand at x -110, 0 and 110. The middle one is larger, 100 against 80, and 16 units
    // higher, which makes an arch. The index is the star's place from the left.
    for (int i = 0; i < 3; ++i)
        screen.stars[static_cast<std::size_t>(i)] = Ref<Sprite>(UiKit::AddSprite(
            winWindow, "star" + std::to_string(i), "star", {-110.f + 110.f * i, i == 1 ? 128.f : 112.f},
            i == 1 ? Vec2{100, 100} : Vec2{80, 80}, Color::White(), 3));
    UiKit::AddLabel(winWindow, "earned", TextKey{"results.gold_earned"}, {0, 48}, UiStyle::kBodySize, UiStyle::kTextDim, 3);
    screen.coinNumwin = Ref<Label>(GoldLine(winWindow, "coinNumwin", {0, 0}, 48));
    screen.nextLevelButton =
        Ref<SceneObject>(UiKit::AddReportingButton(winWindow, ButtonName::NextLevel, TextKey{"results.next"}, {0, -92}, {300, 92}, "button_green", root).owner());
    SmallCaption(UiKit::AddReportingButton(winWindow, ButtonName::Restart, TextKey{"results.replay"}, {-225, -196}, {200, 80}, "button_orange", root));
    SmallCaption(UiKit::AddReportingButton(winWindow, ButtonName::Return, TextKey{"common.levels"}, {0, -196}, {200, 80}, "button_blue", root));
    SmallCaption(UiKit::AddButton(winWindow, "Upgrade", TextKey{"common.upgrade"}, {225, -196}, {200, 80}, "button_green", [&screen] { screen.Upgrade(); }));
    CloseCorner(winWindow, size, root);

    // Built like the victory panel, with its own gold label: coinNum here, coinNumwin there. Its
    // battle name is the second entry in battleNames.
    SceneObject& lose = ResultsPanel(root, screen, "GameLose", TextKey{"results.defeat"}, size);
    SceneObject& loseWindow = *lose.FindChild("window");
    screen.battleNames.push_back(Ref<Label>(BattleName(loseWindow)));
    UiKit::AddSprite(loseWindow, "wreck", "tank", {0, 124}, {180, 105}, Color(0.55f, 0.5f, 0.48f, 1), 3);
    UiKit::AddLabel(loseWindow, "earned", TextKey{"results.gold_earned"}, {0, 48}, UiStyle::kBodySize, UiStyle::kTextDim, 3);
    screen.coinNum = Ref<Label>(GoldLine(loseWindow, "coinNum", {0, 0}, 48));
    UiKit::AddButton(loseWindow, "ContinueGame", TextKey{"results.try_again"}, {0, -92}, {300, 92}, "button_orange",
                     [&screen] { screen.ContinueGame(); });
    SmallCaption(UiKit::AddReportingButton(loseWindow, ButtonName::Return, TextKey{"common.levels"}, {-120, -196}, {220, 80}, "button_blue", root));
    SmallCaption(UiKit::AddButton(loseWindow, "Upgrade", TextKey{"common.upgrade"}, {120, -196}, {220, 80}, "button_green", [&screen] { screen.Upgrade(); }));
    CloseCorner(loseWindow, size, root);

    // These refer to the outer panels, not the windows inside them. The animator is on the outer
    // panel, and its active flag is what the dump's "result" key reads.
    screen.GameVictory = Ref<SceneObject>(win);
    screen.GameLose = Ref<SceneObject>(lose);
}

void BattleScreens::BuildRevive(SceneObject& root) {
    Resurrection& offer = root.Attach<Resurrection>();
    SceneObject& window = UiKit::PopUp(root, TextKey{"revive.title"}, {620, 460}, ScreenDepth::kPopUI, 0.65f);
    Sprite& tank = UiKit::AddSprite(window, "ResurrectionIco", Resurrection::TankSpriteName(0), {0, 70}, {260, 150},
                                    Color::White(), 3);
    // The offer keeps the picture and the number label so that it can change both after the build;
    // the sprite for tank 0 is only what the picture starts with.
    offer.ResurrectionIco = Ref<Sprite>(tank);
    offer.ResurrectionNum = Ref<Label>(UiKit::AddLabel(window, "ResurrectionNum", "", {0, -20}, UiStyle::kHeadingSize, UiStyle::kText, 3));
    UiKit::AddLabel(window, "offer", TextKey{"revive.offer"}, {0, -70}, UiStyle::kBodySize,
                    UiStyle::kText, 3);
    UiKit::AddReportingButton(window, ButtonName::Continue, TextKey{"revive.continue"}, {-140, -150}, {240, 88}, "button_green", root);
    UiKit::AddReportingButton(window, ButtonName::Return, TextKey{"common.no_thanks"}, {140, -150}, {240, 88}, "button_grey", root);
    // UiKit::PopUp must have put a ScaleTween on the window itself, as the result is used without
    // a check. The opening is changed to start from almost nothing, 0.05, and its end is passed to
    // the offer as AnimateFinished. The offer also keeps the tween in its own list.
    ScaleTween* pop = window.FindComponent<ScaleTween>();
    pop->from = {0.05f, 0.05f, 1};
    pop->onEnd = [&offer] { offer.AnimateFinished(); };
    offer.tweenTrans.push_back(Ref<Tween>(*pop));
}

// Each key is a function that looks up its objects again whenever it runs, so a screen closed
// between two dumps leaves no stale pointer. The keys can therefore be added before any screen
// exists.
void BattleScreens::AddDumpKeys() {
    StateDump::Add("result", [] {
        const GameOver* results = OpenResults();
        if (!results) return StateDump::Quote("");
        const bool victory = results->GameVictory && results->GameVictory->activeFlag();
        const bool defeat = results->GameLose && results->GameLose->activeFlag();
        // Trusts the panels only when exactly one is active. With both or neither active the game
        // state decides, and any state but GameWin then reads as "lose".
        if (victory != defeat) return StateDump::Quote(victory ? "win" : "lose");
        // Until the results' start step has chosen the panel, the game state tells.
        return StateDump::Quote(shared.game.gameState == GameState::GameWin ? "win" : "lose");
    });
    // The label's text goes out without quotes, so it stands as a number only while the label
    // holds plain digits. With no results open the value is 0.
    StateDump::Add("resultGold", [] {
        const GameOver* results = OpenResults();
        const Label* label = results ? results->coinNumwin.get() : nullptr;
        return label ? label->text : StateDump::Number(0);
    });
    // The names follow the order of GameScene::PropTimers, as the index alone joins a name to its
    // timer.
    const char* timers[] = {"fireLeft", "magnetLeft", "shieldLeft", "speedLeft"};
    for (std::size_t i = 0; i < std::size(timers); ++i)
        StateDump::Add(timers[i], [i] {
            // The quotient is rounded up, so a timer still running at 0.4 shows 1, not 0. The
            // small amount taken off first absorbs float error: 2.0005 gives 2 where a bare ceil
            // would give 3. A timer at or below zero gives 0.
            const float left = *GameScene::PropTimers()[i] / GameScene::kPropRunDown;
            return StateDump::Number(left > 0 ? std::ceil(left - 1e-3f) : 0.f);
        });
    // Joins the level of each attribute id, first to last with both ends included, in id order.
    // Levels 2, 0 and 1 give "2,0,1". A reader can tell the attributes apart only by position.
    StateDump::Add("levels", [] {
        const PlayerAttribute& attribute = UserData::Instance().player_attribute;
        std::string levels;
        for (int id = GoldPropConfig::kFirstAttributeId; id <= GoldPropConfig::kLastAttributeId; ++id) {
            if (!levels.empty()) levels += ',';
            levels += std::to_string(attribute.getAttributeLevelByPropId(id));
        }
        return StateDump::Quote(levels);
    });
    StateDump::Add("coinDialogs", [] { return StateDump::Number(static_cast<double>(OpenPopUps<NotEnoughtCoin>().size())); });
    // The amount the open reward dialog shows ("+150"); "" when none is open.
    StateDump::Add("reward", [] {
        // Takes the first dialog whose amount label still exists; one without a label is passed
        // over and the search goes on.
        for (const GetReward* dialog : OpenPopUps<GetReward>())
            if (const Label* amount = dialog->amount.get()) return StateDump::Quote(amount->text);
        return StateDump::Quote("");
    });
}

}  // namespace tw

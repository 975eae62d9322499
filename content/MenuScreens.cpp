/*
 * Builds the object trees of the menus, the loading screen and the pop-up dialogs, one private
 * builder behind each template. A builder first attaches the component that runs its screen to the
 * root, then adds a backdrop or a pop-up window and fills it with labels and buttons. Buttons are
 * wired in one of two ways: a handler that calls the component, or a reporting button that is
 * given the root instead. Handlers hold the component by reference, so it must stay on the root as
 * long as its buttons work. Where a component has to change a part later, the builder leaves it a
 * reference to that part.
 */
#include "content/MenuScreens.h"

#include "content/ScreenDepth.h"
#include "content/UiKit.h"
#include "content/UiStyle.h"
#include "flow/ButtonName.h"
#include "flow/ExitGame.h"
#include "flow/GameHelp.h"
#include "flow/GameInfo.h"
#include "flow/GameMenu.h"
#include "flow/GameSetting.h"
#include "flow/GetReward.h"
#include "flow/Information.h"
#include "flow/Loading.h"
#include "flow/MainMenu.h"
#include "flow/NotEnoughtCoin.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScaleTween.h"
#include "platform/ui/Slider.h"

namespace tw {

namespace {

constexpr Vec2 kWideButton{300, 96};
constexpr Vec2 kSmallButton{230, 84};
// The scale both menus pass to SizeByLanguage for their title: a size of 112 comes out at about
// 95.
constexpr Vec3 kChineseTitle{0.85f, 0.85f, 1};

// A small round "x" in a window's top-right corner.
void CloseCorner(SceneObject& window, Vec2 windowSize, std::function<void()> close) {
    // The button's middle lies 18 inside both edges, and with a half size of 38 it sticks out 20
    // past the corner. In the settings window of 800 by 620 it stands at 382, 292.
    Button& button = UiKit::AddButton(window, ButtonName::Close, "", {windowSize.x / 2 - 18, windowSize.y / 2 - 18}, {76, 76},
                                      "round_button", std::move(close));
    UiKit::AddSprite(button.owner(), "x", "cross", {0, 0}, {36, 36}, Color::White(), 4);
}

// A volume slider: a track, the level filled in from the left, and a knob to drag.
Slider& VolumeSlider(SceneObject& window, const char* name, Vec2 at) {
    // The level's size is derived from the track's: 210 by 14, which leaves a border of 5 at the
    // ends and 6 above and below. Change the track here and the level follows.
    constexpr Vec2 kTrack{220, 26};
    Sprite& track = UiKit::AddSliced(window, name, "bar_back", at, kTrack, Color::White(), 3);
    Slider& slider = track.owner().Attach<Slider>();
    Image& level = UiKit::Node(track.owner(), "level").Attach<Image>();
    level.size = {kTrack.x - 10, kTrack.y - 12};
    level.color = UiStyle::kAccent;
    level.depth = 4;
    // Lets the image be drawn in part, which is how the slider, given it as its fill below, can
    // show a value by it.
    level.filled = true;
    slider.fill = Ref<Image>(level);
    // The knob starts at the track's middle and stands out 7 above and below it. Depth 5 keeps it
    // over the level at 4 and the track at 3.
    slider.knob = Ref<SceneObject>(UiKit::AddSprite(track.owner(), "knob", "stick_knob", {}, {40, 40}, Color::White(), 5).owner());
    return slider;
}

// Lines of a catalogue's texts, one under the other.
void Lines(SceneObject& parent, std::initializer_list<std::string_view> keys, float top, float spacing, float size) {
    // The first line stands at top and each later one a spacing lower: 100 and 64 give 100, 36 and
    // -28. The objects are numbered from zero in each call, so the help window, which calls this
    // twice, has repeated names such as line0.
    float y = top;
    int n = 0;
    for (const std::string_view key : keys) {
        UiKit::AddLabel(parent, "line" + std::to_string(n++), TextKey{key}, {0, y}, size, UiStyle::kText, 3);
        y -= spacing;
    }
}

}  // namespace

Template MenuScreens::GameMenuTemplate() { return Template("GameMenu", BuildGameMenu); }
Template MenuScreens::MainMenuTemplate() { return Template("MainMenu", BuildMainMenu); }
Template MenuScreens::SettingsTemplate() { return Template("GameSetting", BuildSettings); }
Template MenuScreens::HelpTemplate() { return Template("GameHelp", BuildHelp); }
Template MenuScreens::AboutTemplate() { return Template("GameInfo", BuildAbout); }
Template MenuScreens::InformationTemplate() { return Template("Information", BuildInformation); }
Template MenuScreens::LoadingTemplate() { return Template("Loading", BuildLoading); }
Template MenuScreens::ExitTemplate() { return Template("ExitGame", BuildExit); }
Template MenuScreens::NotEnoughCoinTemplate() { return Template("NotEnoughCoin", BuildNotEnoughCoin); }
Template MenuScreens::GetRewardTemplate() { return Template("GetReward", BuildGetReward); }

void MenuScreens::BuildGameMenu(SceneObject& root) {
    UiKit::ScreenPanel(root, ScreenDepth::kUIParent);
    // This variant's buttons all call the component directly, so a renamed button still works,
    // unlike in BuildMainMenu, where the buttons carry no handler.
    GameMenu& menu = root.Attach<GameMenu>();
    UiKit::Backdrop(root);
    Label& title = UiKit::AddLabel(root, "title", TextKey{"menu.title"}, {0, 240}, 112, UiStyle::kAccentLight, 3);
    title.edge = TextEdge::Outline;
    title.edgeColor = UiStyle::kInk;
    // Chinese characters fill their whole line where capitals fill two thirds of it: the title is drawn smaller.
    UiKit::SizeByLanguage(title.owner(), kChineseTitle);
    UiKit::AddLabel(root, "subtitle", TextKey{"menu.subtitle"}, {0, 132}, UiStyle::kBodySize, UiStyle::kText, 3);

    UiKit::AddButton(root, ButtonName::StartGame, TextKey{"menu.play"}, {0, 10}, {380, 118}, "button_orange", [&menu] { menu.GameStartGame(); });
    // Shared by the three small buttons. They are 230 wide and 250 apart, which leaves gaps of 20.
    const float y = -130;
    UiKit::AddButton(root, ButtonName::SetAnOption, TextKey{"menu.settings"}, {-250, y}, kSmallButton, "button_blue", [&menu] { menu.SetSetAnOption(); });
    UiKit::AddButton(root, "Help", TextKey{"menu.help"}, {0, y}, kSmallButton, "button_blue", [&menu] { menu.Help(); });
    UiKit::AddButton(root, "About", TextKey{"menu.about"}, {250, y}, kSmallButton, "button_blue", [&menu] { menu.SetAbout(); });
    UiKit::AddButton(root, ButtonName::ExitGame, TextKey{"menu.exit"}, {0, -240}, {200, 72}, "button_grey", [&menu] { menu.ExitGamePop(); });
}

void MenuScreens::BuildMainMenu(SceneObject& root) {
    UiKit::ScreenPanel(root, ScreenDepth::kUIParent);
    MainMenu& menu = root.Attach<MainMenu>();
    UiKit::Backdrop(root);
    // Title and buttons hang under one node so that the intro can scale them together while the
    // backdrop on the root stays still.
    SceneObject& column = UiKit::Node(root, "buttons");
    Label& title = UiKit::AddLabel(column, "title", TextKey{"menu.title"}, {0, 220}, 112, UiStyle::kAccentLight, 3);
    title.edge = TextEdge::Outline;
    UiKit::SizeByLanguage(title.owner(), kChineseTitle);
    // The parent is the column, but the object reported to is the root, where MainMenu sits.
    UiKit::AddReportingButton(column, ButtonName::StartGame, TextKey{"menu.play"}, {0, 40}, {380, 110}, "button_orange", root);
    UiKit::AddReportingButton(column, ButtonName::SetAnOption, TextKey{"menu.settings"}, {0, -80}, kWideButton, "button_blue", root);
    UiKit::AddReportingButton(column, ButtonName::HelpAbout, TextKey{"menu.about"}, {0, -180}, kWideButton, "button_blue", root);
    UiKit::AddReportingButton(column, ButtonName::ExitGame, TextKey{"menu.exit"}, {0, -280}, kWideButton, "button_grey", root);
    // The buttons only count once they have flown in.
    ScaleTween& intro = column.Attach<ScaleTween>();
    intro.from = {0.6f, 0.6f, 1};
    intro.to = {1, 1, 1};
    intro.duration = 0.35f;
    // BackOut runs a little past the final size before settling on it, so the column briefly looks
    // larger than full size.
    intro.ease = Ease::BackOut;
    intro.onEnd = [&menu] { menu.AnimateFinished(); };
}

void MenuScreens::BuildSettings(SceneObject& root) {
    GameSetting& settings = root.Attach<GameSetting>();
    const Vec2 size{800, 620};
    SceneObject& window = UiKit::PopUp(root, TextKey{"settings.title"}, size, ScreenDepth::kPopUI, 0.6f);
    // Each switch is two buttons in one place; only the one that changes the setting shows.
    struct Row {
        std::string_view label;  // the catalogue's key
        const char* icon;  // a sound channel's, which also has a volume slider; none for the readout
        // Name of the button that turns the setting on. It shows while the setting is off, hence
        // its grey face and its "off" caption.
        const char* open;
        // Name of the button that turns the setting off, green and captioned "on" for the same
        // reason.
        const char* close;
        // Both switch methods are called with true; which method is called, not its argument,
        // decides the direction.
        void (GameSetting::*turnOn)(bool);
        void (GameSetting::*turnOff)(bool);
        // Null for a row without a slider. It must be set wherever the matching Parts entry has a
        // slider, because the slider's handler calls it unchecked.
        void (GameSetting::*level)(float);
    };
    const Row rows[] = {
        {"settings.music", "note", "musicopen", "musicclose", &GameSetting::MusicOpen, &GameSetting::MusicClose, &GameSetting::MusicLevel},
        {"settings.sound", "speaker", "soundopen", "soundclose", &GameSetting::SoundOpen, &GameSetting::SoundClose, &GameSetting::SoundLevel},
        {"settings.vibration", "", "vibrationopen", "vibrationclose", &GameSetting::VibrationOpen, &GameSetting::VibrationClose, nullptr},
        {"settings.frame_rate", "", "fpsopen", "fpsclose", &GameSetting::ReadoutOpen, &GameSetting::ReadoutClose, nullptr}};
    // Where the objects made for a row are stored: pointers to the component's own reference
    // fields, which the loop fills in. A null muted means no icon is made, and a null slider means
    // no volume slider. Both switch buttons are left active here, and the component gets a
    // reference to each so that it can show the right one.
    struct Parts {
        Ref<SceneObject>* open;
        Ref<SceneObject>* close;
        Ref<SceneObject>* muted;
        Ref<Slider>* slider;
        const char* sliderName;
    };
    // Matched to rows by index alone, and the loop counts only rows, so both tables need the same
    // order and the same length. It can't be a shared constant, since it holds addresses inside
    // this one settings component.
    const Parts parts[] = {{&settings.musicopen, &settings.musicclose, &settings.musicMuted, &settings.musicSlider, "musicSlider"},
                           {&settings.soundopen, &settings.soundclose, &settings.soundMuted, &settings.soundSlider, "soundSlider"},
                           {&settings.vibrationopen, &settings.vibrationclose, nullptr, nullptr, ""},
                           {&settings.fpsopen, &settings.fpsclose, nullptr, nullptr, ""}};
    float y = 175;
    // The rows stand at 175, 83, -9 and -101. The loop leaves y at -193, where the language row
    // goes. A fifth row would push that one to -285, and its button, 84 high, would reach -327,
    // past the window's lower edge at -310.
    for (std::size_t i = 0; i < std::size(rows); ++i, y -= 92) {
        const Row& row = rows[i];
        const Parts& part = parts[i];
        // Also keeps the empty icon names of the last two rows from being looked up as sprites.
        if (part.muted) {
            Sprite& icon = UiKit::AddSprite(window, std::string(row.icon) + "Icon", row.icon, {-330, y}, {56, 56}, UiStyle::kTextDim, 3);
            // A red cross over the icon while the channel is off.
            Sprite& muted = UiKit::AddSprite(icon.owner(), "muted", "cross", {14, -14}, {32, 32}, Color::Rgb(0xe05a4a), 4);
            *part.muted = Ref<SceneObject>(muted.owner());
        }
        // The label starts at -290, 12 right of the icon's edge at -302. Rows without an icon
        // start at the same place, so the labels line up.
        Label& label = UiKit::AddLabel(window, std::string(row.open) + "Label", TextKey{row.label}, {-290, y}, 34, UiStyle::kText, 3);
        label.alignment = TextAlign::Left;
        if (part.slider) {
            Slider& slider = VolumeSlider(window, part.sliderName, {10, y});
            // The member pointer is copied into the handler because the rows table is gone once
            // this builder returns. The component outlives the call, so a reference to it is
            // enough.
            slider.onChange = [&settings, level = row.level](float value) { (settings.*level)(value); };
            *part.slider = Ref<Slider>(slider);
        }
        *part.open = Ref<SceneObject>(UiKit::AddButton(window, row.open, TextKey{"settings.off"}, {250, y}, {150, 84}, "button_grey",
                                                       [&settings, on = row.turnOn] { (settings.*on)(true); }).owner());
        *part.close = Ref<SceneObject>(UiKit::AddButton(window, row.close, TextKey{"settings.on"}, {250, y}, {150, 84}, "button_green",
                                                        [&settings, off = row.turnOff] { (settings.*off)(true); }).owner());
    }
    // The language: one button naming the language shown; a press shows the other.
    UiKit::AddLabel(window, "languageLabel", TextKey{"settings.language"}, {-290, y}, 34, UiStyle::kText, 3).alignment =
        TextAlign::Left;
    // Wider than the switches but placed so that its right edge, 180 + 145 = 325, meets theirs at
    // 250 + 75.
    UiKit::AddButton(window, "Language", TextKey{"settings.language_name"}, {180, y}, {290, 84}, "button_blue",
                     [&settings] { settings.LanguageSwitch(); });
    CloseCorner(window, size, [&settings] { settings.Close(); });
}

// The pickups as the field and the prop buttons show them, each named; then
// the rules a new player meets in the first battles.
void MenuScreens::BuildHelp(SceneObject& root) {
    GameHelp& help = root.Attach<GameHelp>();
    SceneObject& window = UiKit::PopUp(root, TextKey{"help.title"}, {1100, 640}, ScreenDepth::kPopUI, 0.6f);
    // The two intro lines stand at 240 and 196, above the row of pickups at 120.
    Lines(window, {"help.line1", "help.line2"}, 240, 44, 26);
    struct Pickup {
        const char* sprite;
        const char* name;  // of its object
        const char* key;   // of its caption
    };
    // The coin has to stay first: the loop treats index 0 as the one pickup without a prop
    // button's face and gives it a larger icon.
    const Pickup pickups[] = {{"coin", "GOLD", "help.gold"},
                              {"icon_fixbox", "REPAIR", "help.repair"},
                              {"icon_firepower", "FIRE POWER", "help.fire_power"},
                              {"icon_shield", "SHIELD", "help.shield"},
                              {"icon_speed", "SPEED", "help.speed"},
                              {"icon_magnet", "MAGNET", "help.magnet"}};
    for (std::size_t i = 0; i < std::size(pickups); ++i) {
        // Six pickups 160 apart run from -400 to 400, centred in the window. Another entry would
        // need a new start or step to stay centred.
        const float x = -400.f + 160.f * static_cast<float>(i);
        SceneObject& spot = UiKit::Node(window, std::string("pickup") + pickups[i].name, {x, 120});
        if (i > 0) UiKit::AddSprite(spot, "face", "prop_button", {}, {76, 76}, Color::White(), 3);
        UiKit::AddSprite(spot, "icon", pickups[i].sprite, {}, i > 0 ? Vec2{44, 44} : Vec2{56, 56}, Color::White(), 4);
        UiKit::AddLabel(spot, "name", TextKey{pickups[i].key}, {0, -56}, 22, UiStyle::kTextDim, 3);
    }
    // These lines end at -174, which leaves 50 above the top of the button at -224. A sixth line
    // would stand at -220 and run into it.
    Lines(window, {"help.line3", "help.line4", "help.line5", "help.line6", "help.line7"}, 10, 46, 26);
    UiKit::AddButton(window, ButtonName::Close, TextKey{"help.got_it"}, {0, -262}, {240, 76}, "button_orange", [&help] { help.Close(); });
}

void MenuScreens::BuildAbout(SceneObject& root) {
    // No reference is kept, since the only button here reports to the root and no part is handed
    // to the component.
    root.Attach<GameInfo>();
    SceneObject& window = UiKit::PopUp(root, TextKey{"about.title"}, {760, 440}, ScreenDepth::kPopUI, 0.6f);
    Lines(window, {"about.line1", "about.line2", "about.line3"}, 100,
          64, UiStyle::kBodySize);
    UiKit::AddReportingButton(window, ButtonName::Close, TextKey{"common.back"}, {0, -150}, {240, 88}, "button_orange", root);
}

void MenuScreens::BuildInformation(SceneObject& root) {
    UiKit::ScreenPanel(root, ScreenDepth::kUIParent);
    root.Attach<Information>();
    UiKit::Backdrop(root);
    SceneObject& window = UiKit::Window(root, TextKey{"about.title"}, {820, 460}).owner();
    Lines(window, {"info.line1", "info.line2", "info.line3"},
          100, 64, UiStyle::kBodySize);
    // The whole screen is the button: any touch returns to the menu.
    Button& anywhere = UiKit::AddReportingButton(root, "Anywhere", "", {}, {4000, 4000}, "dim", root);
    // The button's face is made fully clear, so it can lie across the whole screen without hiding
    // the text.
    anywhere.owner().FindComponent<Sprite>()->color = Color::Clear();
    // A pressed scale of 1 leaves the button's size unchanged under a touch.
    anywhere.pressedScale = 1;
}

void MenuScreens::BuildLoading(SceneObject& root) {
    // Takes the pop-ups' depth, where the other whole screens in these recipes use kUIParent.
    UiKit::ScreenPanel(root, ScreenDepth::kPopUI);
    Loading& loading = root.Attach<Loading>();
    UiKit::Backdrop(root);
    Label& title = UiKit::AddLabel(root, "title", TextKey{"loading.title"}, {0, 60}, 80, UiStyle::kText, 3);
    title.edge = TextEdge::Outline;
    for (int i = 0; i < 3; ++i) {
        Sprite& dot = UiKit::AddSprite(root, "dot" + std::to_string(i), "dot", {-80.f + 80.f * i, -40}, {1, 1},
                                       UiStyle::kAccentLight, 3);
        // The sprite is 1 by 1 and gets its size from the scale alone, so whatever sets a dot's
        // scale sets its size directly in units.
        dot.transform().SetLocalScale({46, 46, 1});
        // Added from left to right, at x -80, 0 and 80, so the list's order is the order on
        // screen.
        loading.loadSprite.push_back(Ref<SceneObject>(dot.owner()));
    }
    UiKit::AddLabel(root, "tip", TextKey{"loading.tip"}, {0, -150}, UiStyle::kBodySize,
                    UiStyle::kTextDim, 3);
}

void MenuScreens::BuildExit(SceneObject& root) {
    ExitGame& exit = root.Attach<ExitGame>();
    SceneObject& window = UiKit::PopUp(root, TextKey{"exit.title"}, {640, 360}, ScreenDepth::kPopUI, 0.65f);
    UiKit::AddLabel(window, "question", TextKey{"exit.question"}, {0, 50}, UiStyle::kBodySize, UiStyle::kText, 3);
    // Both answers go to the component: the red button on the left leaves, the green one on the
    // right only closes the dialog.
    UiKit::AddButton(window, "OnExit", TextKey{"exit.leave"}, {-140, -80}, {230, 88}, "button_red", [&exit] { exit.OnExit(); });
    UiKit::AddButton(window, ButtonName::Close, TextKey{"exit.stay"}, {140, -80}, {230, 88}, "button_green", [&exit] { exit.Close(); });
}

void MenuScreens::BuildNotEnoughCoin(SceneObject& root) {
    NotEnoughtCoin& dialog = root.Attach<NotEnoughtCoin>();
    SceneObject& window = UiKit::PopUp(root, TextKey{"coin.title"}, {700, 380}, ScreenDepth::kPopUI, 0.65f);
    UiKit::AddSprite(window, "coin", "coin", {0, 84}, {64, 64}, Color::White(), 3);
    // The text starts as the catalogue's offer; the reference lets the dialog write another in its
    // place.
    dialog.offer = Ref<Label>(UiKit::AddLabel(window, "offer", TextKey{"coin.offer"}, {0, 14},
                                              UiStyle::kBodySize, UiStyle::kText, 3));
    // The reference is to the button's object and not to its Button, since it is objects that are
    // switched on and off. The close button is kept the same way.
    dialog.rewardButton = Ref<SceneObject>(
        UiKit::AddButton(window, "RewardCoin", TextKey{"coin.watch"}, {-150, -100}, {260, 88}, "button_green", [&dialog] { dialog.RewardCoin(); })
            .owner());
    dialog.closeButton = Ref<SceneObject>(
        UiKit::AddButton(window, ButtonName::Close, TextKey{"common.no_thanks"}, {150, -100}, {260, 88}, "button_grey", [&dialog] { dialog.Close(); })
            .owner());
}

void MenuScreens::BuildGetReward(SceneObject& root) {
    GetReward& dialog = root.Attach<GetReward>();
    SceneObject& window = UiKit::PopUp(root, TextKey{"reward.title"}, {640, 380}, ScreenDepth::kPopUI, 0.65f);
    // Icon, amount and detail are starting contents only. The coin and "+1000" stand until the
    // dialog writes something else through these references, and the detail line begins empty.
    dialog.icon = Ref<Sprite>(UiKit::AddSprite(window, "icon", "coin", {-120, 60}, {80, 80}, Color::White(), 3));
    dialog.amount = Ref<Label>(UiKit::AddLabel(window, "amount", "+1000", {40, 60}, UiStyle::kTitleSize, UiStyle::kGold, 3));
    dialog.detail = Ref<Label>(UiKit::AddLabel(window, "detail", "", {0, -20}, UiStyle::kBodySize, UiStyle::kText, 3));
    UiKit::AddButton(window, ButtonName::Close, TextKey{"reward.great"}, {0, -110}, {240, 88}, "button_orange", [&dialog] { dialog.Close(); });
}

}  // namespace tw

#include "content/MenuScreens.h"

#include "content/ScreenDepth.h"
#include "content/UiKit.h"
#include "content/UiStyle.h"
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
#include "platform/app/Application.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScaleTween.h"

namespace tw {

namespace {

constexpr Vec2 kWideButton{300, 96};
constexpr Vec2 kSmallButton{230, 84};

// A small round "x" in a window's top-right corner.
void CloseCorner(SceneObject& window, Vec2 windowSize, std::function<void()> close) {
    Button& button = UiKit::AddButton(window, "Close", "", {windowSize.x / 2 - 18, windowSize.y / 2 - 18}, {76, 76},
                                      "round_button", std::move(close));
    UiKit::AddSprite(button.owner(), "x", "cross", {0, 0}, {36, 36}, Color::White(), 4);
}

void Lines(SceneObject& parent, std::initializer_list<const char*> lines, float top, float spacing, float size) {
    float y = top;
    int n = 0;
    for (const char* line : lines) {
        UiKit::AddLabel(parent, "line" + std::to_string(n++), line, {0, y}, size, UiStyle::kText, 3);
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
    GameMenu& menu = root.Attach<GameMenu>();
    UiKit::Backdrop(root);
    Label& title = UiKit::AddLabel(root, "title", "TANK WAVES", {0, 220}, 112, UiStyle::kAccentLight, 3);
    title.edge = TextEdge::Outline;
    title.edgeColor = UiStyle::kInk;
    UiKit::AddLabel(root, "subtitle", "Hold the line. Wave after wave.", {0, 140}, UiStyle::kBodySize, UiStyle::kText, 3);

    UiKit::AddButton(root, "StartGame", "PLAY", {0, 10}, {380, 118}, "button_orange", [&menu] { menu.GameStartGame(); });
    const float y = -130;
    UiKit::AddButton(root, "SetAnOption", "SETTINGS", {-250, y}, kSmallButton, "button_blue", [&menu] { menu.SetSetAnOption(); });
    UiKit::AddButton(root, "Help", "HELP", {0, y}, kSmallButton, "button_blue", [&menu] { menu.Help(); });
    UiKit::AddButton(root, "About", "ABOUT", {250, y}, kSmallButton, "button_blue", [&menu] { menu.SetAbout(); });
    UiKit::AddButton(root, "ExitGame", "EXIT", {0, -240}, {200, 72}, "button_grey", [&menu] { menu.ExitGamePop(); })
        .owner().SetActive(Application::canLeave());
}

void MenuScreens::BuildMainMenu(SceneObject& root) {
    UiKit::ScreenPanel(root, ScreenDepth::kUIParent);
    MainMenu& menu = root.Attach<MainMenu>();
    UiKit::Backdrop(root);
    SceneObject& column = UiKit::Node(root, "buttons");
    UiKit::AddLabel(column, "title", "TANK WAVES", {0, 220}, 112, UiStyle::kAccentLight, 3).edge = TextEdge::Outline;
    UiKit::AddReportingButton(column, "StartGame", "PLAY", {0, 40}, {380, 110}, "button_orange", root);
    UiKit::AddReportingButton(column, "SetAnOption", "SETTINGS", {0, -80}, kWideButton, "button_blue", root);
    UiKit::AddReportingButton(column, "HelpAbout", "ABOUT", {0, -180}, kWideButton, "button_blue", root);
    UiKit::AddReportingButton(column, "ExitGame", "EXIT", {0, -280}, kWideButton, "button_grey", root)
        .owner().SetActive(Application::canLeave());
    // The buttons only count once they have flown in.
    ScaleTween& intro = column.Attach<ScaleTween>();
    intro.from = {0.6f, 0.6f, 1};
    intro.to = {1, 1, 1};
    intro.duration = 0.35f;
    intro.ease = Ease::BackOut;
    intro.onEnd = [&menu] { menu.AnimateFinished(); };
}

void MenuScreens::BuildSettings(SceneObject& root) {
    GameSetting& settings = root.Attach<GameSetting>();
    const Vec2 size{660, 420};
    SceneObject& window = UiKit::PopUp(root, "SETTINGS", size, ScreenDepth::kPopUI, 0.6f);
    struct Row {
        const char* label;
        const char* icon;
        float y;
    };
    const Row rows[] = {{"MUSIC", "note", 50}, {"SOUND", "speaker", -80}};
    for (const Row& row : rows) {
        UiKit::AddSprite(window, std::string(row.icon) + "Icon", row.icon, {-230, row.y}, {56, 56}, UiStyle::kTextDim, 3);
        UiKit::AddLabel(window, std::string(row.label) + "Label", row.label, {-90, row.y}, UiStyle::kHeadingSize, UiStyle::kText, 3);
    }
    // Each switch is two buttons in one place; only the one that changes the setting shows.
    settings.musicopen = Ref<SceneObject>(UiKit::AddButton(window, "musicopen", "OFF", {170, 50}, {190, 84}, "button_grey",
                                                          [&settings] { settings.MusicOpen(); }).owner());
    settings.musicclose = Ref<SceneObject>(UiKit::AddButton(window, "musicclose", "ON", {170, 50}, {190, 84}, "button_green",
                                                           [&settings] { settings.MusicClose(); }).owner());
    settings.soundopen = Ref<SceneObject>(UiKit::AddButton(window, "soundopen", "OFF", {170, -80}, {190, 84}, "button_grey",
                                                          [&settings] { settings.SoundOpen(); }).owner());
    settings.soundclose = Ref<SceneObject>(UiKit::AddButton(window, "soundclose", "ON", {170, -80}, {190, 84}, "button_green",
                                                           [&settings] { settings.SoundClose(); }).owner());
    CloseCorner(window, size, [&settings] { settings.Close(); });
}

void MenuScreens::BuildHelp(SceneObject& root) {
    GameHelp& help = root.Attach<GameHelp>();
    SceneObject& window = UiKit::PopUp(root, "HOW TO PLAY", {860, 520}, ScreenDepth::kPopUI, 0.6f);
    Lines(window,
          {"Drag the stick at the bottom left to drive.", "Your turret aims and fires on its own.",
           "Touch an enemy to make it the target.", "Pick up gold, repair boxes and power-ups.",
           "Spend gold on upgrades and props between battles."},
          140, 62, UiStyle::kBodySize);
    UiKit::AddButton(window, "Close", "GOT IT", {0, -200}, {260, 88}, "button_orange", [&help] { help.Close(); });
}

void MenuScreens::BuildAbout(SceneObject& root) {
    root.Attach<GameInfo>();
    SceneObject& window = UiKit::PopUp(root, "ABOUT", {760, 440}, ScreenDepth::kPopUI, 0.6f);
    Lines(window, {"Tank Waves", "Eight levels, twenty-four battles.", "Made with care by the Tank Waves team."}, 100,
          64, UiStyle::kBodySize);
    UiKit::AddReportingButton(window, "Close", "BACK", {0, -150}, {240, 88}, "button_orange", root);
}

void MenuScreens::BuildInformation(SceneObject& root) {
    UiKit::ScreenPanel(root, ScreenDepth::kUIParent);
    root.Attach<Information>();
    UiKit::Backdrop(root);
    SceneObject& window = UiKit::Window(root, "ABOUT", {820, 460}).owner();
    Lines(window, {"Tank Waves", "Drive, dodge, and let your turret do the talking.", "Touch anywhere to go back."},
          100, 64, UiStyle::kBodySize);
    // The whole screen is the button: any touch returns to the menu.
    Button& anywhere = UiKit::AddReportingButton(root, "Anywhere", "", {}, {4000, 4000}, "dim", root);
    anywhere.owner().FindComponent<Sprite>()->color = Color::Clear();
    anywhere.pressedScale = 1;
}

void MenuScreens::BuildLoading(SceneObject& root) {
    UiKit::ScreenPanel(root, ScreenDepth::kPopUI);
    Loading& loading = root.Attach<Loading>();
    UiKit::Backdrop(root);
    Label& title = UiKit::AddLabel(root, "title", "LOADING", {0, 60}, 80, UiStyle::kText, 3);
    title.edge = TextEdge::Outline;
    for (int i = 0; i < 3; ++i) {
        Sprite& dot = UiKit::AddSprite(root, "dot" + std::to_string(i), "dot", {-80.f + 80.f * i, -40}, {1, 1},
                                       UiStyle::kAccentLight, 3);
        dot.transform().SetLocalScale({46, 46, 1});
        loading.loadSprite.push_back(Ref<SceneObject>(dot.owner()));
    }
    UiKit::AddLabel(root, "tip", "Tip: touch an enemy to focus your fire on it.", {0, -150}, UiStyle::kBodySize,
                    UiStyle::kTextDim, 3);
}

void MenuScreens::BuildExit(SceneObject& root) {
    ExitGame& exit = root.Attach<ExitGame>();
    SceneObject& window = UiKit::PopUp(root, "LEAVE?", {640, 360}, ScreenDepth::kPopUI, 0.65f);
    UiKit::AddLabel(window, "question", "Your progress is saved.", {0, 50}, UiStyle::kBodySize, UiStyle::kText, 3);
    UiKit::AddButton(window, "OnExit", "LEAVE", {-140, -80}, {230, 88}, "button_red", [&exit] { exit.OnExit(); });
    UiKit::AddButton(window, "Close", "STAY", {140, -80}, {230, 88}, "button_green", [&exit] { exit.Close(); });
}

void MenuScreens::BuildNotEnoughCoin(SceneObject& root) {
    NotEnoughtCoin& dialog = root.Attach<NotEnoughtCoin>();
    SceneObject& window = UiKit::PopUp(root, "NOT ENOUGH GOLD", {700, 380}, ScreenDepth::kPopUI, 0.65f);
    UiKit::AddSprite(window, "coin", "coin", {-220, 40}, {72, 72}, Color::White(), 3);
    UiKit::AddLabel(window, "offer", "Watch a short video for 1000 gold?", {40, 40}, UiStyle::kBodySize, UiStyle::kText, 3);
    UiKit::AddButton(window, "RewardCoin", "WATCH", {-140, -90}, {230, 88}, "button_green", [&dialog] { dialog.RewardCoin(); });
    UiKit::AddButton(window, "Close", "NO THANKS", {140, -90}, {230, 88}, "button_grey", [&dialog] { dialog.Close(); });
}

void MenuScreens::BuildGetReward(SceneObject& root) {
    GetReward& dialog = root.Attach<GetReward>();
    SceneObject& window = UiKit::PopUp(root, "REWARD", {600, 360}, ScreenDepth::kPopUI, 0.65f);
    UiKit::AddSprite(window, "coin", "coin", {-120, 40}, {80, 80}, Color::White(), 3);
    UiKit::AddLabel(window, "amount", "+1000", {40, 40}, UiStyle::kTitleSize, UiStyle::kGold, 3);
    UiKit::AddButton(window, "Close", "GREAT", {0, -90}, {240, 88}, "button_orange", [&dialog] { dialog.Close(); });
}

}  // namespace tw

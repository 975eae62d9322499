/*
 * Plays the menu-side screens through a started UIManager and checks what is shown, stored and
 * left open. The screen tests fill the template slots, start the manager, then press a key or call
 * a screen's method and let time pass, because closing and timed steps finish as the world
 * advances. The tests of the first start, the prompt and the tip need no manager. Where a value
 * must have reached the disk, the copy in memory is bypassed or dropped first.
 */
#include "content/MenuScreens.h"
#include "data/Texts.h"
#include "flow/ExitGame.h"
#include "flow/GameHelp.h"
#include "flow/GameSetting.h"
#include "flow/MainMenu.h"
#include "flow/Prompt.h"
#include "flow/UnlockTip.h"
#include "platform/core/DeviceLocale.h"
#include "platform/storage/SafeFile.h"
#include "platform/ui/Label.h"
#include "shared/SharedState.h"
#include "tests/support/FlowFixture.h"

namespace tw {
namespace {

class MenuTest : public test::FlowFixture {
protected:
    // The slots must be filled as the manager starts: showing a screen whose slot is empty opens
    // nothing.
    void StartWithRealScreens() {
        StartManager([](UIManager& m) {
            m.gameMenuTemplate = MenuScreens::GameMenuTemplate();
            m.gameSettingTemplate = MenuScreens::SettingsTemplate();
            m.GameHelpTemplate = MenuScreens::HelpTemplate();
            m.Exit = MenuScreens::ExitTemplate();
        });
    }
    void BackKey() {
        Input::FeedBackKey();
        Frame();
    }
    // A destroyed dialog stays in the tree until its frame ends, so those already marked are left
    // out of the count.
    int ExitDialogs() {
        std::vector<ExitGame*> dialogs;
        manager->PopUI->CollectComponentsBelow(dialogs);
        return static_cast<int>(std::count_if(dialogs.begin(), dialogs.end(),
                                              [](ExitGame* d) { return !d->owner().IsDestroyed(); }));
    }
};

TEST_F(MenuTest, BackKeyOnTheMenuSavesThenAsksOnce) {
    StartWithRealScreens();
    UserData::Instance().AddGold(321);
    BackKey();
    EXPECT_EQ(ExitDialogs(), 1);
    EXPECT_TRUE(ExitGame::IsOpen);
    // Read straight from the file, while Flush and Reload make the preference come from disk too,
    // so memory alone cannot satisfy either check.
    EXPECT_NE(SafeFile::Read(GameData::SaveFilePath())->find("<player_gold_num>321</player_gold_num>"), std::string::npos);
    Preferences::Flush();
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("playerGoldNum"), 321);
    // A press while the dialog is open must not stack a second one. After Close and a frame,
    // another press has to open a new one; a count of 0 would mean the closed dialog still blocked
    // it.
    BackKey();
    EXPECT_EQ(ExitDialogs(), 1);
    std::vector<ExitGame*> dialogs;
    manager->PopUI->CollectComponentsBelow(dialogs);
    dialogs.front()->Close();
    Frame();
    BackKey();
    EXPECT_EQ(ExitDialogs(), 1);
}

TEST_F(MenuTest, LeavingFromTheExitDialogQuitsTheApplication) {
    StartWithRealScreens();
    BackKey();
    std::vector<ExitGame*> dialogs;
    manager->PopUI->CollectComponentsBelow(dialogs);
    dialogs.front()->OnExit();
    EXPECT_TRUE(Application::quitRequested());
}

// A press of the language button re-texts the menu under the settings as well as the settings, and the
// choice is stored; a second press brings English back.
TEST_F(MenuTest, TheLanguageButtonRetextsEveryOpenScreenAtOnceAndIsStored) {
    StartWithRealScreens();
    ASSERT_EQ(shared.game.currentLang, "English");
    manager->ShowGameSetting();
    Frame();
    // Looks the label up afresh on each call and returns a copy of its text. The path must exist,
    // since neither lookup is checked for null.
    const auto text = [](const Ref<SceneObject>& screen, const char* path) {
        return screen->FindChild(path)->FindComponent<Label>()->text;
    };
    EXPECT_EQ(text(manager->gameMenu, "StartGame/caption"), "PLAY");
    GameSetting& settings = *manager->gameSetting->FindComponent<GameSetting>();
    // No frame runs between the press and the checks, so the new texts must be in place when
    // LanguageSwitch returns.
    settings.LanguageSwitch();
    EXPECT_EQ(shared.game.currentLang, "Chinese");
    EXPECT_EQ(Preferences::GetString("currentLang"), "Chinese");
    EXPECT_EQ(text(manager->gameMenu, "StartGame/caption"), "开始");
    EXPECT_EQ(text(manager->gameSetting, "window/banner/title"), "设置");
    EXPECT_EQ(text(manager->gameSetting, "window/Language/caption"), "中文");
    settings.LanguageSwitch();
    EXPECT_EQ(text(manager->gameMenu, "StartGame/caption"), "PLAY");
    EXPECT_EQ(Preferences::GetString("currentLang"), "English");
}

// The first start shows the device's language when it is Chinese, else English; a stored one wins.
TEST_F(MenuTest, TheFirstStartShowsTheDevicesLanguage) {
    struct Case {
        std::vector<std::string> locales;
        const char* stored;
        const char* shown;
    };
    // A null stored value means no choice was saved. zh_TW with a stored English stays English, so
    // the device does not override a choice; a stored German is neither language and ends as
    // English on a French device.
    const Case cases[] = {{{"zh_CN"}, nullptr, "Chinese"}, {{"de_DE"}, nullptr, "English"},
                          {{"en_GB"}, nullptr, "English"}, {{"zh_TW"}, "English", "English"},
                          {{"en_US"}, "Chinese", "Chinese"}, {{"fr_FR"}, "German", "English"}};
    for (const Case& c : cases) {
        // Drops preferences that were set but not flushed, so one case's language does not decide
        // the next.
        Preferences::Reload();
        if (c.stored) Preferences::SetString("currentLang", c.stored);
        DeviceLocale::SetPreferred(c.locales);
        UIManager::GetData();
        EXPECT_EQ(shared.game.currentLang, c.shown) << c.locales.front();
        EXPECT_EQ(Texts::Shown(), c.shown);
    }
    // Both are set through static calls and could outlast this test, so they are put back.
    DeviceLocale::SetPreferred({});
    Texts::Use("English");
}

TEST_F(MenuTest, SettingsShowAStoredHalfAsOff) {
    // Stored before the manager starts. Start-up scales the volume by the switch, 0.5 with a
    // slider at 1 giving 0.5, but once the settings open the half counts as off and the volume is
    // 0.
    Preferences::SetFloat("SoundOn", 0.5f);
    StartWithRealScreens();
    manager->ShowGameSetting();
    const GameSetting& settings = *manager->gameSetting->FindComponent<GameSetting>();
    // Each channel shows the button for the opposite state: soundopen while the sound is off,
    // musicclose while the music is on.
    EXPECT_TRUE(settings.soundopen->activeFlag());
    EXPECT_FALSE(settings.soundclose->activeFlag());
    EXPECT_TRUE(settings.musicclose->activeFlag());
    EXPECT_EQ(UserData::Instance().user_setting.sound_volume, 0);
}

// What the settings changed is in the save file once they close, by their
// close button or by the back key, before anything else writes it.
TEST_F(MenuTest, ClosingTheSettingsWritesTheirVolumesIntoTheSaveFile) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "close button");
        StartWithRealScreens();
        manager->ShowGameSetting();
        Frame();
        GameSetting& settings = *manager->gameSetting->FindComponent<GameSetting>();
        settings.MusicClose(true);
        settings.SoundLevel(0.25f);
        if (byBackKey) BackKey();
        else settings.Close();
        Frame();
        EXPECT_EQ(manager->OpenScreens().find("gameSetting"), std::string::npos);
        // With the record in memory gone, the 0 and 0.25 below have to come from the save file.
        UserData::ResetInstance();
        GameData::Instance().ReadUserData();
        EXPECT_EQ(UserData::Instance().user_setting.music_volume, 0);
        EXPECT_FLOAT_EQ(UserData::Instance().user_setting.sound_volume, 0.25f);
        // Removes this manager at once, before the next pass starts another in the same world.
        world.DestroyNow(manager->owner());
        Preferences::Reload();
    }
}

TEST_F(MenuTest, HelpClosesAfterAShortDelayAndIgnoresASecondRequest) {
    StartWithRealScreens();
    manager->ShowGameHelp();
    GameHelp& help = *manager->gameHelp->FindComponent<GameHelp>();
    // The delay ends between 0.1 and 0.2 seconds after the first Close. If the repeat at 0.1
    // restarted it, the screen would still be open at the last check.
    help.Close();
    Seconds(0.1f);
    help.Close();
    EXPECT_TRUE(manager->gameHelp);
    Seconds(0.1f);
    EXPECT_FALSE(manager->gameHelp);
}

TEST_F(MenuTest, MainMenuIgnoresClicksUntilItsAnimationHasEnded) {
    StartManager([](UIManager& m) {
        m.gameMenuTemplate = MenuScreens::MainMenuTemplate();
        // Without a template here the accepted click would open nothing and the state could not
        // become SelectLevel.
        m.GameLevelTemplate = test::ScreenTemplate<test::MessageCounter>("levels");
    });
    MainMenu& menu = *manager->gameMenu->FindComponent<MainMenu>();
    SceneObject& start = *manager->gameMenu->FindChild("buttons/StartGame");
    menu.ButtonMessage(start);
    EXPECT_TRUE(manager->gameMenu);
    EXPECT_FALSE(menu.isClickButton());
    Seconds(0.5f);
    EXPECT_TRUE(menu.isClickButton());
    menu.ButtonMessage(start);
    Frame();
    EXPECT_FALSE(manager->gameMenu);
    EXPECT_EQ(shared.game.gameState, GameState::SelectLevel);
}

TEST_F(MenuTest, PromptHidesInTheFirstFrameAfterItsTime) {
    SceneObject& message = world.CreateObject("prompt");
    // Inactive until the clock reads 10, which shows that the time counts from showing, not from
    // creation: 10 plus desTime 2 gives 12.
    message.SetActive(false);
    message.Attach<Prompt>().desTime = 2;
    world.Step(0.5f);
    while (world.clock().gameTime < 10 - 1e-6) world.Step(0.5f);
    message.SetActive(true);
    world.Step(0.5f);
    // The tolerance keeps rounding in the summed steps from adding a frame. In steps of 0.5 the
    // prompt still shows at 12 and is gone at 12.5.
    while (world.clock().gameTime < 12 - 1e-6) {
        EXPECT_TRUE(message.activeFlag()) << world.clock().gameTime;
        world.Step(0.5f);
    }
    EXPECT_TRUE(message.activeFlag());  // at 12 exactly it still shows
    world.Step(0.5f);
    EXPECT_FALSE(message.activeFlag());
}

TEST_F(MenuTest, UnlockTipShowsOnlyTheLabelOfItsType) {
    // Each type is paired with the index of the label it shows. No index equals -1, so for Other
    // all four must stay hidden.
    const std::pair<const char*, int> cases[] = {{"UnlockTank", 0}, {"GetGold", 1}, {"LackGold0", 2}, {"LackGold1", 3}, {"Other", -1}};
    for (const auto& [type, shown] : cases) {
        SceneObject& tip = world.CreateObject("tip");
        // Stays inactive until the type and labels are set, because the tip picks its label once
        // it is shown.
        tip.SetActive(false);
        UnlockTip& unlock = tip.Attach<UnlockTip>();
        unlock.type = type;
        for (auto& label : unlock.tipLabel) {
            label = Ref<SceneObject>(world.CreateObject("label", &tip));
            label->SetActive(false);
        }
        tip.SetActive(true);
        Frame();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(unlock.tipLabel[i]->activeFlag(), i == shown) << type << " " << i;
        world.DestroyNow(tip);
    }
}

}  // namespace
}  // namespace tw

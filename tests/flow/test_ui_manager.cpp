#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <limits>

#include "data/PreferenceKeys.h"
#include "flow/GameLevelQuarn.h"
#include "platform/app/Application.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SafeFile.h"
#include "platform/storage/TextAssets.h"
#include "shared/SaveGate.h"
#include "shared/SharedState.h"
#include "tests/support/FlowFixture.h"

namespace tw {
namespace {

using test::MessageCounter;

class UIManagerTest : public test::FlowFixture {};

TEST_F(UIManagerTest, StartUpOpensTheMenuPlaysMenuMusicAndCreatesTheSaveFile) {
    StartManager();
    EXPECT_EQ(shared.game.gameState, GameState::GameMenu);
    EXPECT_EQ(manager->OpenScreens(), "gameMenu");
    EXPECT_EQ(manager->PlayingBackClip(), 0);
    EXPECT_TRUE(manager->musicSource().loop());
    EXPECT_TRUE(std::filesystem::exists(GameData::SaveFilePath()));
    EXPECT_TRUE(SaveGate::saveFileReady);
    EXPECT_FALSE(UserData::Instance().user_props_list.empty());  // the starting props
}

// Another running game holds the data folder: this one reads the save, or starts a new record
// when there is none, plays, and writes nothing there; once the holder is gone the folder is free.
TEST_F(UIManagerTest, ASecondGameOnTheDataFolderPlaysWithoutWriting) {
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved);
        const std::string save = GameData::SaveFilePath();
        std::filesystem::remove(save);
        std::filesystem::remove(Preferences::FilePath());
        if (saved) {
            ASSERT_TRUE(SafeFile::Write(save, GameData::Instance().SerializeObject(UserData{})));
        }
        const std::string before = saved ? *SafeFile::Read(save) : "";
        const std::string lock = DataFolder::Path() + "/" + DataFolder::kLockName;
        const int holder = ::open(lock.c_str(), O_RDWR | O_CREAT, 0644);
        ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
        EXPECT_FALSE(DataFolder::Claim());
        StartManager();
        EXPECT_TRUE(UIManager::startupFinished) << "the battles can start";
        if (!saved) {
            EXPECT_FALSE(UserData::Instance().user_props_list.empty()) << "the starting props";
        }
        UserData::Instance().player_gold_num = 777;
        UIManager::SaveAll();
        EXPECT_EQ(std::filesystem::exists(save), saved);
        if (saved) {
            EXPECT_EQ(*SafeFile::Read(save), before);
        }
        EXPECT_FALSE(std::filesystem::exists(Preferences::FilePath()));
        world.DestroyNow(manager->owner());
        ::close(holder);  // the holder ends: the system drops its lock
        DataFolder::SetPath(folder.path());
        EXPECT_TRUE(DataFolder::Claim());
        EXPECT_FALSE(DataFolder::HeldElsewhere());
        DataFolder::SetPath(folder.path());
        Preferences::Reload();
        UserData::ResetInstance();
    }
}

TEST_F(UIManagerTest, AnOpenScreenIsNotCopiedAgainButTheStateIsSetAndShopsRefresh) {
    StartManager();
    manager->ShowGameSetting();
    manager->ShowGameMenu();
    EXPECT_EQ(shared.game.gameState, GameState::GameMenu);
    manager->ShowGameSetting();
    EXPECT_EQ(shared.game.gameState, GameState::GameSetting);
    EXPECT_EQ(ChildCount(manager->PopUI), 1);
    EXPECT_EQ(ChildCount(manager->UIParent), 1);

    manager->ShowGoldShop();
    manager->ShowGoldShop();
    EXPECT_EQ(ChildCount(manager->PopUI), 2);
    EXPECT_EQ(manager->GoldShop->FindComponent<MessageCounter>()->refreshes, 1);
}

TEST_F(UIManagerTest, ADestroyedScreenFreesItsSlot) {
    StartManager();
    world.Destroy(*manager->gameMenu);
    manager->ShowGameMenu();  // the old copy goes at the end of this frame, so a new one is made
    Frame();
    EXPECT_EQ(ChildCount(manager->UIParent), 1);
    EXPECT_TRUE(manager->gameMenu);
}

TEST_F(UIManagerTest, BattleViewIsMadeOnceThenOnlyResumesWithABattleTrack) {
    StartManager();
    shared.level.curlevel = 4;
    manager->ShowGameScene();
    EXPECT_TRUE(manager->gameScene);
    ASSERT_TRUE(manager->curLevelScene);
    EXPECT_EQ(manager->curLevelScene->name(), "ground4");
    const SceneObject* ground = manager->curLevelScene.get();
    EXPECT_NE(shared.game.gameState, GameState::run);
    for (int i = 0; i < 20; ++i) {
        manager->ShowGameScene();
        EXPECT_EQ(manager->curLevelScene.get(), ground);
        EXPECT_GE(manager->PlayingBackClip(), 1);
        EXPECT_LE(manager->PlayingBackClip(), 4);
    }
    EXPECT_EQ(shared.game.gameState, GameState::run);
    EXPECT_EQ(ChildCount(manager->GameUI), 1);
}

TEST_F(UIManagerTest, MusicFollowsTheVolumeAndTheResultsStings) {
    StartManager();
    manager->MusicChange(0);
    EXPECT_EQ(manager->PlayingBackClip(), -1);
    manager->PlayBackSound(3, true);
    EXPECT_EQ(manager->PlayingBackClip(), -1);
    manager->MusicChange(1);
    EXPECT_EQ(manager->PlayingBackClip(), 3);
    EXPECT_TRUE(manager->musicSource().loop());

    manager->ShowGameOver();
    EXPECT_EQ(manager->PlayingBackClip(), 5);
    EXPECT_FALSE(manager->musicSource().loop());
    EXPECT_EQ(shared.game.gameState, GameState::GameOver);
    manager->ShowBackGroundAfterSting();  // the results screen's first-frame step
    world.clock().timeScale = 0;          // which also stops the battle's time
    Seconds(9.9f);
    EXPECT_EQ(manager->PlayingBackClip(), 5) << "the sting is heard whole (ten seconds here)";
    Seconds(0.2f);
    EXPECT_EQ(manager->PlayingBackClip(), 0) << "then the menu music";
    EXPECT_TRUE(manager->musicSource().loop());

    manager->ShowGameWin();
    manager->ShowBackGroundAfterSting();
    Seconds(1);
    manager->ShowBackGround();  // the player leaves before the sting has ended
    EXPECT_EQ(manager->PlayingBackClip(), 0);
    Seconds(10);
    EXPECT_EQ(manager->PlayingBackClip(), 0);
    EXPECT_TRUE(manager->musicSource().loop());
}

TEST_F(UIManagerTest, PauseFreezesTime) {
    StartManager();
    manager->ShowGamePause();
    EXPECT_EQ(shared.game.gameState, GameState::Pause);
    EXPECT_EQ(world.clock().timeScale, 0);
}

TEST_F(UIManagerTest, AnEmptyTemplateSlotOpensNothingAndKeepsTheState) {
    StartManager();
    manager->ShowGameHelp();  // the fixture leaves the help template unset
    EXPECT_FALSE(manager->gameHelp);
    EXPECT_EQ(shared.game.gameState, GameState::GameMenu);
}

TEST_F(UIManagerTest, StarTablesAndCountersAreWrittenBackAsTheyWereRead) {
    Preferences::SetInt("levelStarNum7", 3);
    Preferences::SetInt("levelStarNum0249", 2);
    Preferences::SetInt("weaponsLevel1", 5);
    StartManager();
    UIManager::SaveData();
    ASSERT_TRUE(Preferences::Flush());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("levelStarNum7"), 3);
    EXPECT_EQ(Preferences::GetInt("levelStarNum0249"), 2);
    EXPECT_EQ(Preferences::GetInt("weaponsLevel1"), 5);
    EXPECT_EQ(Preferences::GetInt("preDay", 99), -1);
    EXPECT_EQ(Preferences::GetInt("dayLogIndex", 99), 2);
    EXPECT_EQ(Preferences::GetInt("playerGoldNum", -1), UserData::Instance().player_gold_num);
}

TEST_F(UIManagerTest, EveryWayOutKeepsGoldGrantedSinceTheLastSave) {
    StartManager();
    UserData::Instance().AddGold(1000);
    Application::Quit();
    const int gold = UserData::Instance().player_gold_num;
    UserData::ResetInstance();
    GameData::Instance().ReadUserData();
    EXPECT_EQ(UserData::Instance().player_gold_num, gold);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("playerGoldNum", -1), gold);
}

TEST_F(UIManagerTest, ASaveFileThatWasNeverReadIsNotOverwritten) {
    // A broken table stops start-up before the save file is read; leaving then must not
    // replace the player's save with the empty record in memory.
    const std::string saved = "<?xml version=\"1.0\"?><UserData><player_gold_num>777</player_gold_num></UserData>";
    ASSERT_TRUE(SafeFile::Write(GameData::SaveFilePath(), saved));
    const std::string previousRoot = TextAssets::Root();
    TextAssets::SetRoot(folder.path());  // no tables here
    StartManager();
    TextAssets::SetRoot(previousRoot);
    EXPECT_FALSE(SaveGate::saveFileReady);
    Application::Quit();
    EXPECT_EQ(SafeFile::Read(GameData::SaveFilePath()), saved);
}

// A save that is there but cannot be read (here a loop of links; no permission
// or an I/O error alike) may be whole: battles still start, on a new record
// with the starting props, and leaving writes nothing over it.
TEST_F(UIManagerTest, ASaveThatCannotBeReadLeavesBattlesOnANewRecordAndTheFileAsItIs) {
    const std::filesystem::path loop = GameData::kFileName;  // the link points at itself
    std::filesystem::create_symlink(loop, GameData::SaveFilePath());
    StartManager();
    EXPECT_TRUE(UIManager::startupFinished) << "battles can start";
    EXPECT_FALSE(SaveGate::saveFileReady);
    EXPECT_FALSE(UserData::Instance().user_props_list.empty()) << "the starting props";
    UserData::Instance().AddGold(1000);
    Application::Quit();
    EXPECT_TRUE(std::filesystem::is_symlink(GameData::SaveFilePath()));
    EXPECT_EQ(std::filesystem::read_symlink(GameData::SaveFilePath()), loop);
}

// At start-up each channel plays at its slider's stored level while its switch
// is on and is silent while off; music switched off plays no menu music. Stored
// values outside 0 … 1 are held to it, and the first save reads back.
TEST_F(UIManagerTest, StoredSwitchesAndSlidersSetTheVolumesAtStartUpAndTheFirstSaveReadsBack) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float on, level, volume;
        int music;
    } cases[] = {{kInfinity, 1, 1, 0}, {kNaN, 1, 1, 0},      {5, 1, 1, 0},         {-2, 1, 0, -1},
                 {0.5f, 1, 0.5f, 0},   {1, 0.4f, 0.4f, 0}, {0.5f, 0.8f, 0.4f, 0}, {0, 0.8f, 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "switch " << c.on << ", slider " << c.level);
        std::filesystem::remove(GameData::SaveFilePath());
        UserData::ResetInstance();
        for (const auto& [on, level] : {std::pair{PreferenceKeys::SoundOn, PreferenceKeys::SoundLevel},
                                        std::pair{PreferenceKeys::MusicOn, PreferenceKeys::MusicLevel}}) {
            Preferences::SetFloat(std::string(on), c.on);
            Preferences::SetFloat(std::string(level), c.level);
        }
        StartManager();
        EXPECT_TRUE(SaveGate::saveFileReady);
        EXPECT_FLOAT_EQ(UserData::Instance().user_setting.sound_volume, c.volume);
        EXPECT_FLOAT_EQ(UserData::Instance().user_setting.music_volume, c.volume);
        EXPECT_EQ(manager->PlayingBackClip(), c.music);
        UserData::ResetInstance();
        EXPECT_NO_THROW(GameData::Instance().ReadUserData());
        EXPECT_FLOAT_EQ(UserData::Instance().user_setting.sound_volume, c.volume);
        world.DestroyNow(manager->owner());
    }
}

// The mixer's side of the music: what each voice was started or switched to.
class LoopRecorder : public AudioBackend {
public:
    std::vector<std::string> calls;
    VoiceId Play(const SoundClipPtr& clip, const VoiceSetting& setting) override {
        calls.push_back(clip->name() + (setting.loop ? " loops" : " once"));
        return ++last_;
    }
    void SetLoop(VoiceId, bool loop) override { calls.push_back(loop ? "loops" : "once"); }
    void SetVolume(VoiceId, float) override {}
    void SetPan(VoiceId, float) override {}
    void Pause(VoiceId) override {}
    void Resume(VoiceId) override {}
    void Stop(VoiceId) override { calls.push_back("stop"); }
    void HoldGameTime(bool) override {}

private:
    VoiceId last_ = 0;
};

TEST_F(UIManagerTest, MenuMusicLoopsInTheMixerAlsoWhenSwitchedBackOn) {
    LoopRecorder mixer;
    AudioBackend::Install(&mixer);
    StartManager();
    manager->MusicChange(0);
    manager->MusicChange(1);
    AudioBackend::Install(nullptr);
    EXPECT_EQ(mixer.calls, (std::vector<std::string>{"clip0 loops", "stop", "clip0 loops"}));
}

// An empty save file, and one cut off mid-write.
class DamagedSaveTest : public UIManagerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedSaveTest, OnceKeptAsideTheRunSavesAsUsual) {
    ASSERT_TRUE(SafeFile::Write(GameData::SaveFilePath(), GetParam()));
    StartManager();
    EXPECT_TRUE(SaveGate::saveFileReady);
    UserData::Instance().AddGold(1000);  // a watched video
    Application::Quit();
    UserData::ResetInstance();
    GameData::Instance().ReadUserData();
    EXPECT_EQ(UserData::Instance().player_gold_num, 1000) << "the next start still has the gold";
}

INSTANTIATE_TEST_SUITE_P(EmptyOrCut, DamagedSaveTest, ::testing::Values("", "<UserData><player_gold_num>5"));

TEST_F(UIManagerTest, TheBackKeyGoesToTheScreenOnTopOnce) {
    StartManager();
    manager->ShowGameSetting();
    Input::FeedBackKey();
    Input::BeginFrame();
    EXPECT_FALSE(UIManager::TakeBackKey(*manager->gameMenu));  // under the settings
    EXPECT_TRUE(UIManager::TakeBackKey(*manager->gameSetting));
    EXPECT_FALSE(UIManager::TakeBackKey(*manager->gameSetting));  // once a frame
}

}  // namespace
}  // namespace tw

/*
 * Checks when ads may appear, what the video button says, and how the bridge reacts to ad events
 * and rewards. The pacing tests drive the AdPacing singleton directly, with battles, play time and
 * the day supplied by hand. The bridge tests build on the same fixture and step a World, so play
 * time also grows through frames. Pacing state, preferences, user data and application hooks are
 * shared by the whole process, which is why each fixture resets them around every test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "bridges/AdBridge.h"
#include "bridges/AdPacing.h"
#include "bridges/LocalAdService.h"
#include "bridges/QuarnSdk.h"
#include "bridges/QuarnSdkListener.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "flow/UIManager.h"
#include "flow/VideoOffer.h"
#include "platform/app/Application.h"
#include "platform/scene/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "shared/Message.h"
#include "shared/SaveGate.h"
#include "tests/support/TempFolder.h"

namespace tw {
namespace {

// Records every event the bridge hears, then passes it on.
class WatchedService : public LocalAdService {
public:
    // Not owned, and dereferenced without a check on each watched event, so it must be set before
    // the first one arrives.
    std::vector<std::string>* events = nullptr;
    // Banner events pass through unrecorded. A null handler stays null instead of being wrapped,
    // so the base class can still tell that none was given.
    void SetHandlers(EventHandler banner, EventHandler interstitial, EventHandler video) override {
        auto watch = [this](const char* kind, EventHandler inner) -> EventHandler {
            if (!inner) return nullptr;
            return [this, kind, inner](const std::string& e, const std::string& m) {
                // Recorded before the inner handler runs, because that handler may start a new
                // request whose events arrive at once. The log therefore keeps cause before
                // effect: "onAdClosed" comes ahead of the "onAdLoaded" it leads to.
                events->push_back(std::string(kind) + ":" + e);
                inner(e, m);
            };
        };
        LocalAdService::SetHandlers(std::move(banner), watch("interstitial", interstitial), watch("video", video));
    }
};

// A fresh install's preference store in a temporary folder, and a day the test sets.
class AdPacingFixture : public ::testing::Test {
protected:
    test::TempFolder folder;
    int today = 20000;

    // The folder is set before the reload so that the store is read from the temporary folder, and
    // Load comes last because it takes its counters from that store. The day is passed as a
    // function that reads the member, so a test can change today without loading again.
    void SetUp() override {
        DataFolder::SetPath(folder.path());
        Preferences::Reload();
        Pacing().Load([this] { return today; });
    }
    void TearDown() override { Preferences::Reload(); }
    static AdPacing& Pacing() { return AdPacing::Instance(); }
    // The app closed and started again: the counters come back from the store's file.
    void Restart() {
        // The flush has to come first: the reload goes back to the file, and unwritten counters
        // would be lost.
        ASSERT_TRUE(Preferences::Flush());
        Preferences::Reload();
        Pacing().Load([this] { return today; });
    }
    void FinishBattles(int n) {
        for (int i = 0; i < n; ++i) Pacing().BattleFinished();
    }
};

using AdPacingTest = AdPacingFixture;

TEST_F(AdPacingTest, InterstitialsWaitForTheFourthResultThenComeEveryThreeMinutesOfPlay) {
    for (int battle = 1; battle <= AdPacing::kAdFreeBattles; ++battle) {
        FinishBattles(1);
        // Ten minutes of play after each battle do not make up for the missing battles.
        Pacing().AddPlayTime(600);
        EXPECT_FALSE(Pacing().InterstitialAllowed()) << "after battle " << battle;
    }
    FinishBattles(1);
    ASSERT_TRUE(Pacing().InterstitialAllowed());
    Pacing().InterstitialShown();
    Pacing().AddPlayTime(AdPacing::kInterstitialGap - 1);
    FinishBattles(1);
    EXPECT_FALSE(Pacing().InterstitialAllowed());
    Restart();  // the gap counts play, not the hours the app was closed
    EXPECT_FALSE(Pacing().InterstitialAllowed());
    // The loop finished kAdFreeBattles, and one more came before and one after the interstitial,
    // hence + 2, which also shows that the count survived the restart.
    EXPECT_EQ(Pacing().battlesFinished(), AdPacing::kAdFreeBattles + 2);
    // Gap - 1 seconds before the restart and 1 after it make exactly the gap, so reaching the
    // limit is enough.
    Pacing().AddPlayTime(1);
    EXPECT_TRUE(Pacing().InterstitialAllowed());
}

TEST_F(AdPacingTest, VideosComeEveryTenMinutesOfPlayAndThreeTimesADay) {
    EXPECT_EQ(Pacing().SecondsUntilVideo(), 0);
    for (int video = 1; video <= AdPacing::kVideosADay; ++video) {
        ASSERT_TRUE(Pacing().VideoAllowed()) << "video " << video;
        Pacing().VideoShown();
        // Restarting in mid-series proves that both the time of the last video and the day's count
        // are stored: the full gap is still due below, and the third video is still the last.
        if (video == 2) Restart();
        if (video < AdPacing::kVideosADay) {
            EXPECT_DOUBLE_EQ(Pacing().SecondsUntilVideo(), AdPacing::kVideoGap);
            Pacing().AddPlayTime(AdPacing::kVideoGap - 1);
            EXPECT_FALSE(Pacing().VideoAllowed());
            Pacing().AddPlayTime(1);
        }
    }
    // Three gaps of play would satisfy any wait, so what holds the video back here is the daily
    // limit, which only a new day lifts.
    Pacing().AddPlayTime(3 * AdPacing::kVideoGap);
    EXPECT_EQ(Pacing().SecondsUntilVideo(), AdPacing::kNeverToday);
    ++today;
    EXPECT_TRUE(Pacing().VideoAllowed());
}

TEST_F(AdPacingTest, AStoredTimeBeyondThePlayTimeHoldsNothingBack) {
    Preferences::SetFloat("AdPlaySeconds", 100);
    // The last video lies far ahead of the 100 seconds played, so a plain difference would be
    // hugely negative and the wait practically endless. One ordinary gap of play must be enough.
    Preferences::SetFloat("AdLastVideo", 1e9f);
    Restart();
    Pacing().AddPlayTime(AdPacing::kVideoGap);
    EXPECT_TRUE(Pacing().VideoAllowed());
}

TEST(VideoOfferTest, TheButtonSaysWhenTheNextVideoComes) {
    // Part seconds round up, so the button never shows 0:00 while a wait remains: 0.2 gives 0:01,
    // and 599.2 becomes 600, shown as 10:00. Only a wait of zero shows the reward.
    const std::pair<double, const char*> cases[] = {
        {0, "+1000"}, {0.2, "0:01"}, {61, "1:01"}, {599.2, "10:00"}, {AdPacing::kNeverToday, "tomorrow"}};
    for (const auto& [seconds, caption] : cases) EXPECT_EQ(VideoOffer::CaptionFor(seconds), caption) << seconds;
}

class AdBridgeTest : public AdPacingFixture {
protected:
    World world;
    std::vector<std::string> events;
    std::vector<std::string> sdkEvents;
    AdBridge* bridge = nullptr;

    void SetUp() override {
        AdPacingFixture::SetUp();
        Application::Reset();
        UserData::ResetInstance();
        QuarnSdkListener::Clear();
        QuarnSdkListener::Subscribe([this](std::string_view e) { sdkEvents.emplace_back(e); });
        auto service = std::make_unique<WatchedService>();
        // Set while the test still holds the service, since the next line moves it into the
        // bridge, which requests ads as it starts.
        service->events = &events;
        bridge = &world.CreateObject("AdBridge").Attach<AdBridge>(std::move(service));
    }
    void TearDown() override {
        Application::Reset();
        QuarnSdkListener::Clear();
        UserData::ResetInstance();
        SaveGate::saveFileReady = false;
        AdPacingFixture::TearDown();
    }
    // Steps the world in frames of 0.01, so Seconds(2) is 200 frames; anything less than a whole
    // frame is cut off.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 100); ++i) world.Step(0.01f);
    }
};

TEST_F(AdBridgeTest, StartUpRequestsAnInterstitialAndAVideo) {
    EXPECT_EQ(AdBridge::Instance.get(), bridge);
    EXPECT_TRUE(bridge->prLoadVIS);
    EXPECT_FALSE(bridge->service().IsInterstitialReady());  // loaded, but not in a fresh install's first battles
    FinishBattles(AdPacing::kAdFreeBattles + 1);
    EXPECT_TRUE(bridge->service().IsInterstitialReady());
    EXPECT_TRUE(bridge->service().IsRewardedVideoReady());
}

TEST_F(AdBridgeTest, TheBridgeCountsPlayTimeInUnscaledFrames) {
    const double before = Pacing().PlaySeconds();
    // With game time stopped, the two seconds can only come from unscaled frames.
    world.clock().timeScale = 0;
    Seconds(2);
    EXPECT_NEAR(Pacing().PlaySeconds() - before, 2, 1e-6);
}

TEST_F(AdBridgeTest, AWatchedVideosGoldIsInTheSaveFileAtOnceAndASecondIsRefused) {
    SaveGate::saveFileReady = true;
    const int gold = UserData::Instance().player_gold_num;
    bridge->showRewardVideo();
    // Reads the user data back from the file, so the next check sees what was saved and not just
    // the total in memory.
    GameData::Instance().ReadUserData();
    EXPECT_EQ(UserData::Instance().player_gold_num, gold + AdBridge::kVideoReward);
    Seconds(AdBridge::kRetrySeconds + 0.1f);  // the next video has loaded
    bridge->showRewardVideo();
    EXPECT_EQ(UserData::Instance().player_gold_num, gold + AdBridge::kVideoReward);
    // A loaded video is not enough: the play time since the first one is still short of the pacing
    // gap.
    EXPECT_FALSE(bridge->service().IsRewardedVideoReady());
}

TEST_F(AdBridgeTest, AWatchedVideoGrantsGoldOnceAndRaisesTheFinishedEventLater) {
    const int gold = UserData::Instance().player_gold_num;
    // Drops the load events from start-up, leaving those of this video.
    events.clear();
    bridge->showRewardVideo();
    EXPECT_FALSE(bridge->prLoadVIS);
    // All four events arrive inside showRewardVideo, with no frame stepped, whereas the finished
    // event below needs a few frames.
    EXPECT_EQ(events, (std::vector<std::string>{"video:onRewardedVideoStarted", "video:onAdLoaded", "video:onRewarded",
                                                "video:onAdClosed"}));
    EXPECT_EQ(UserData::Instance().player_gold_num, gold + 1000);
    EXPECT_GT(QuarnSdk::BACK_HOME_AD_TIME, 0);
    EXPECT_TRUE(sdkEvents.empty());
    Seconds(0.05f);
    EXPECT_EQ(sdkEvents, (std::vector<std::string>{"RewardAdShowFinished"}));
}

TEST_F(AdBridgeTest, AfterAClosedVideoTheNextIsRequestedInGameTime) {
    bridge->showRewardVideo();
    EXPECT_TRUE(bridge->IsCallPending(Message::RequestVideo));
    Seconds(1.6f);
    EXPECT_FALSE(bridge->IsCallPending(Message::RequestVideo));
    // The request has gone out by now, but readiness also needs the gap in play time.
    Pacing().AddPlayTime(AdPacing::kVideoGap);
    EXPECT_TRUE(bridge->service().IsRewardedVideoReady());
}

TEST_F(AdBridgeTest, InterstitialShowsWhenReadyAndIsRequestedAgainWhenClosed) {
    // Gets past the ad-free battles, without which the loaded interstitial would not count as
    // ready.
    FinishBattles(AdPacing::kAdFreeBattles + 1);
    events.clear();
    QuarnSdk::ShowAd("start");
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial:onAdOpened", "interstitial:onAdClosed",
                                                "interstitial:onAdLoaded"}));
    bridge->showad = false;
    events.clear();
    bridge->showInterstitial();  // with ads off it only keeps one loaded
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial:onAdLoaded"}));
}

TEST_F(AdBridgeTest, GoingToTheBackgroundShowsAnInterstitialAtMostEveryEightSeconds) {
    FinishBattles(AdPacing::kAdFreeBattles + 1);
    bridge->canshowad = true;  // only its own wait sets it in play
    Application::NotifyPaused(true);
    // Showing the ad clears the flag, and the bridge sets it again only after the cooldown,
    // stepped through below.
    EXPECT_FALSE(bridge->canshowad);
    EXPECT_NE(std::find(events.begin(), events.end(), "interstitial:onAdOpened"), events.end());
    Seconds(AdBridge::kPauseAdCooldown + 0.1f);
    EXPECT_TRUE(bridge->canshowad);
    world.Destroy(bridge->owner());
    world.Step(0.01f);
    // No expectation follows; the test passes if this notice gets by without touching the
    // destroyed bridge.
    Application::NotifyPaused(false);  // a removed bridge hears nothing
}

TEST_F(AdBridgeTest, OnlyTheFirstBridgeTakesOver) {
    // Attaching a second bridge must leave Instance pointing at the first.
    world.CreateObject("second").Attach<AdBridge>(std::make_unique<LocalAdService>());
    EXPECT_EQ(AdBridge::Instance.get(), bridge);
}

}  // namespace
}  // namespace tw

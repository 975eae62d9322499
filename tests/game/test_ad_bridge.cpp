/*
 * Checks how the ad bridge reacts to its ad service and to the application, using a local service
 * whose ads load and play within the call. Event order can therefore be compared directly, while
 * delayed steps wait for the world's clock. A recording wrapper sits between service and bridge,
 * and the listener's events are collected separately. Application, listener and user record are
 * static state, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "bridges/AdBridge.h"
#include "bridges/LocalAdService.h"
#include "bridges/QuarnSdk.h"
#include "bridges/QuarnSdkListener.h"
#include "data/UserData.h"
#include "platform/app/Application.h"
#include "platform/scene/World.h"

namespace tw {
namespace {

// Records every event the bridge hears, then passes it on.
class WatchedService : public LocalAdService {
public:
    std::vector<std::string>* events = nullptr;
    // Recording comes before the inner call because the bridge may request the next ad inside its
    // handler; otherwise that onAdLoaded would be listed ahead of the onAdClosed that led to it.
    // Banner events pass through unrecorded.
    void SetHandlers(EventHandler banner, EventHandler interstitial, EventHandler video) override {
        auto watch = [this](const char* kind, EventHandler inner) -> EventHandler {
            // An absent handler stays absent, so the wrapper never calls an empty function.
            if (!inner) return nullptr;
            return [this, kind, inner](const std::string& e, const std::string& m) {
                events->push_back(std::string(kind) + ":" + e);
                inner(e, m);
            };
        };
        LocalAdService::SetHandlers(std::move(banner), watch("interstitial", interstitial), watch("video", video));
    }
};

class AdBridgeTest : public ::testing::Test {
protected:
    World world;
    std::vector<std::string> events;
    std::vector<std::string> sdkEvents;
    // Owned by its object in the world, so it is invalid once that object is destroyed.
    AdBridge* bridge = nullptr;

    void SetUp() override {
        Application::Reset();
        UserData::ResetInstance();
        QuarnSdkListener::Clear();
        QuarnSdkListener::Subscribe([this](std::string_view e) { sdkEvents.emplace_back(e); });
        auto service = std::make_unique<WatchedService>();
        // Must precede Attach: the bridge requests its first ads while being attached, and the
        // wrapped handlers write through this pointer without a null check.
        service->events = &events;
        bridge = &world.CreateObject("AdBridge").Attach<AdBridge>(std::move(service));
    }
    void TearDown() override {
        Application::Reset();
        // The subscribed callback captures this fixture, so it must not outlive it.
        QuarnSdkListener::Clear();
        UserData::ResetInstance();
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 100); ++i) world.Step(0.01f);
    }
};

TEST_F(AdBridgeTest, StartUpRequestsAnInterstitialAndAVideo) {
    EXPECT_EQ(AdBridge::Instance.get(), bridge);
    EXPECT_TRUE(bridge->prLoadVIS);
    EXPECT_TRUE(bridge->service().IsInterstitialReady());
    EXPECT_TRUE(bridge->service().IsRewardedVideoReady());
}

TEST_F(AdBridgeTest, AWatchedVideoGrantsGoldOnceAndRaisesTheFinishedEventLater) {
    const int gold = UserData::Instance().player_gold_num;
    // Drops the loads recorded at start-up.
    events.clear();
    bridge->showRewardVideo();
    EXPECT_FALSE(bridge->prLoadVIS);
    EXPECT_EQ(events, (std::vector<std::string>{"video:onRewardedVideoStarted", "video:onAdLoaded", "video:onRewarded",
                                                "video:onAdClosed"}));
    EXPECT_EQ(UserData::Instance().player_gold_num, gold + 1000);
    EXPECT_GT(QuarnSdk::BACK_HOME_AD_TIME, 0);
    // Gold is granted before showRewardVideo returns, but the finished event waits for the world
    // to step; five steps of 0.01 are enough.
    EXPECT_TRUE(sdkEvents.empty());
    Seconds(0.05f);
    EXPECT_EQ(sdkEvents, (std::vector<std::string>{"RewardAdShowFinished"}));
}

TEST_F(AdBridgeTest, AfterAClosedVideoTheNextIsRequestedInGameTime) {
    bridge->showRewardVideo();
    EXPECT_TRUE(bridge->IsCallPending("RequestVideo"));
    Seconds(1.6f);
    EXPECT_FALSE(bridge->IsCallPending("RequestVideo"));
    EXPECT_TRUE(bridge->service().IsRewardedVideoReady());
}

TEST_F(AdBridgeTest, InterstitialShowsWhenReadyAndIsRequestedAgainWhenClosed) {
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
    bridge->canshowad = true;  // only its own wait sets it in play
    Application::NotifyPaused(true);
    EXPECT_FALSE(bridge->canshowad);
    // Searched for rather than compared as a whole list, because the start-up loads are still in
    // it.
    EXPECT_NE(std::find(events.begin(), events.end(), "interstitial:onAdOpened"), events.end());
    Seconds(AdBridge::kPauseAdCooldown + 0.1f);
    EXPECT_TRUE(bridge->canshowad);
    // Destroy takes effect as the frame ends, hence the step before the last notification.
    world.Destroy(bridge->owner());
    world.Step(0.01f);
    Application::NotifyPaused(false);  // a removed bridge hears nothing
}

TEST_F(AdBridgeTest, OnlyTheFirstBridgeTakesOver) {
    // A plain service is enough here; a watched one would need its events pointer set first.
    world.CreateObject("second").Attach<AdBridge>(std::make_unique<LocalAdService>());
    EXPECT_EQ(AdBridge::Instance.get(), bridge);
}

}  // namespace
}  // namespace tw

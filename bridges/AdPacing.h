#pragma once
// How often the house advertisements may come, as ad networks cap theirs:
// no interstitial before the player has finished the first battles of the
// install, then at most one every few minutes of play, only as the player
// leaves a results screen (never over a result, never on PLAY); a rewarded video at
// most once every ten minutes of play and three times a calendar day. The
// counters live in the preference store, so a restart keeps them.
//
// Play time is the time the game has been running, summed over the sessions
// of this install: the advertising bridge adds each frame's unscaled time.
// Tests drive it and the day by hand.

#include <functional>

#include "platform/time/Calendar.h"

namespace tw {

class AdPacing {
public:
    static constexpr int kAdFreeBattles = 3;           // the first battles' results show none
    static constexpr double kInterstitialGap = 180;    // seconds of play between two interstitials
    static constexpr double kVideoGap = 600;           // seconds of play between two videos
    static constexpr int kVideosADay = 3;
    static constexpr float kInterstitialSkipAfter = 1.f;  // seconds before SKIP shows
    static constexpr float kInterstitialLength = 5.f;     // then it closes by itself
    static constexpr double kNeverToday = -1;          // SecondsUntilVideo: no more videos today

    using DayClock = std::function<int()>;

    static AdPacing& Instance();

    // Reads the counters from the preference store; the session's play time starts at 0.
    void Load(DayClock today = Calendar::Today);
    void AddPlayTime(double seconds) { played_ += seconds; }

    bool InterstitialAllowed() const;
    void InterstitialShown();
    bool VideoAllowed() const;
    // Seconds of play until the next video may play: 0 when it may now, kNeverToday after the day's last.
    double SecondsUntilVideo() const;
    void VideoShown();
    // A results screen opened.
    void BattleFinished();

    double PlaySeconds() const;
    int battlesFinished() const { return battlesFinished_; }

private:
    int VideosToday() const;
    void Store() const;

    DayClock today_ = Calendar::Today;
    double before_ = 0;  // play seconds of the earlier sessions
    double played_ = 0;  // and of this one
    int battlesFinished_ = 0;
    double lastInterstitial_ = -1, lastVideo_ = -1;
    int videoDay_ = -1, videosThatDay_ = 0;
};

}  // namespace tw

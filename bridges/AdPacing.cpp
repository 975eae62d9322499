/*
 * Decides from play time, finished battles and the calendar day whether an advertisement may come
 * now. Load fills the counters from the preference store, AddPlayTime moves the clock on, and the
 * three event methods update the counters and write them all back through Store. Times are play
 * seconds over all sessions, with -1 for "not yet".
 */
#include "bridges/AdPacing.h"

#include <string>

#include "data/PreferenceKeys.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Calendar.h"

namespace tw {

namespace {

std::string Key(std::string_view key) { return std::string(key); }

}  // namespace

AdPacing& AdPacing::Instance() {
    static AdPacing pacing;
    return pacing;
}

void AdPacing::Load(DayClock today) {
    played_ = 0;
    // An empty clock falls back to the real calendar.
    today_ = today ? std::move(today) : DayClock(Calendar::Today);
    before_ = Preferences::GetFloat(Key(PreferenceKeys::AdPlaySeconds), 0);
    battlesFinished_ = Preferences::GetInt(Key(PreferenceKeys::AdBattlesFinished), 0);
    lastInterstitial_ = Preferences::GetFloat(Key(PreferenceKeys::AdLastInterstitial), -1);
    lastVideo_ = Preferences::GetFloat(Key(PreferenceKeys::AdLastVideo), -1);
    videoDay_ = Preferences::GetInt(Key(PreferenceKeys::AdVideoDay), -1);
    videosThatDay_ = Preferences::GetInt(Key(PreferenceKeys::AdVideosToday), 0);
    // A stored time beyond the play time (a copied or edited store) would hold the ads back for good.
    if (lastInterstitial_ > before_) lastInterstitial_ = before_;
    // Example: a stored 5000 against 1000 seconds played would mean a wait of 4600 seconds; cut to
    // 1000, it is the usual 600.
    if (lastVideo_ > before_) lastVideo_ = before_;
}

double AdPacing::PlaySeconds() const { return before_ + played_; }

bool AdPacing::InterstitialAllowed() const {
    // The third finished battle still gives false; the fourth is the first that can pass.
    if (battlesFinished_ <= kAdFreeBattles) return false;
    return lastInterstitial_ < 0 || PlaySeconds() - lastInterstitial_ >= kInterstitialGap;
}

void AdPacing::InterstitialShown() {
    lastInterstitial_ = PlaySeconds();
    Store();
}

// A count stored on another day reads as 0, so no reset at midnight is needed.
int AdPacing::VideosToday() const { return videoDay_ == today_() ? videosThatDay_ : 0; }

double AdPacing::SecondsUntilVideo() const {
    if (VideosToday() >= kVideosADay) return kNeverToday;
    if (lastVideo_ < 0) return 0;
    // Example: last video at 1000, now 1240, gives 1000 + 600 - 1240 = 360 seconds.
    const double wait = lastVideo_ + kVideoGap - PlaySeconds();
    return wait > 0 ? wait : 0;
}

// The exact comparison works because a wait that is over is returned as 0, while kNeverToday is -1
// and so refuses.
bool AdPacing::VideoAllowed() const { return SecondsUntilVideo() == 0; }

void AdPacing::VideoShown() {
    const int day = today_();
    // Counted before videoDay_ changes; the other way round, yesterday's 3 would make today's
    // first video the fourth.
    videosThatDay_ = VideosToday() + 1;
    videoDay_ = day;
    lastVideo_ = PlaySeconds();
    Store();
}

void AdPacing::BattleFinished() {
    ++battlesFinished_;
    Store();
}

void AdPacing::Store() const {
    // Saves the sum of both parts, which the next Load takes as before_.
    Preferences::SetFloat(Key(PreferenceKeys::AdPlaySeconds), static_cast<float>(PlaySeconds()));
    Preferences::SetInt(Key(PreferenceKeys::AdBattlesFinished), battlesFinished_);
    Preferences::SetFloat(Key(PreferenceKeys::AdLastInterstitial), static_cast<float>(lastInterstitial_));
    Preferences::SetFloat(Key(PreferenceKeys::AdLastVideo), static_cast<float>(lastVideo_));
    Preferences::SetInt(Key(PreferenceKeys::AdVideoDay), videoDay_);
    Preferences::SetInt(Key(PreferenceKeys::AdVideosToday), videosThatDay_);
}

}  // namespace tw

/*
 * Forwards advertisement requests from screens to the bridge and records when they were made.
 */
#include "bridges/QuarnSdk.h"

#include <chrono>

#include "bridges/AdBridge.h"

namespace tw {

std::int64_t QuarnSdk::NowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void QuarnSdk::ShowAd(std::string_view) {
    // Stamped even when no bridge exists or no interstitial is ready.
    BACK_HOME_AD_TIME = NowMilliseconds();
    if (AdBridge* bridge = AdBridge::Instance.get()) bridge->showInterstitial();
}

}  // namespace tw

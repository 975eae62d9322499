#pragma once
// The façade that screens call for advertisements.

#include <cstdint>
#include <string_view>

namespace tw {

class QuarnSdk {
public:
    // Milliseconds since 1970 (local clock) of the last advertisement or reward.
    static inline std::int64_t BACK_HOME_AD_TIME = 0;

    // An interstitial, from the start button and the results screen; the tag is not used.
    static void ShowAd(std::string_view tag = {});
    static std::int64_t NowMilliseconds();
};

}  // namespace tw

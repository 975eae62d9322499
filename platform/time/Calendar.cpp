#include "platform/time/Calendar.h"

#include <ctime>

namespace tw {

int Calendar::Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The local calendar date read as if it were UTC gives whole local days.
    return static_cast<int>(timegm(&local) / 86400) + shift_;
}

}  // namespace tw

#pragma once
// The daily return reward. The first start of each calendar day after the
// install day gives the day's gift of a three-day cycle (gold, then repair
// boxes, then more gold); a day missed starts the cycle again, and nothing is
// given twice on one day, whatever the clock does: a clock set back gives
// nothing until the day of the last gift has passed.
//
// The cycle lives in the preference store's log-in marks, with their keys and
// meanings kept: "preDay" is the calendar day of the last gift, or of the
// install (-1: no start counted yet), "dayLogIndex" the cycle day of that gift,
// 0 to 2 (2, the default, means a cycle was completed), and "firstDayLogIn0…2"
// mark the cycle days given so far.

#include <array>
#include <cstdint>
#include <optional>

namespace tw {

struct LogInMarks {
    std::array<std::int32_t, 3> firstDayLogIn{};
    std::int32_t preDay = -1;
    std::int32_t dayLogIndex = 2;
};

class DailyReward {
public:
    struct Gift {
        int cycleDay;  // 0 to 2
        int gold;
        int propId;    // a consumable (0: none) and how many of it
        int props;
    };
    static constexpr int kCycleDays = 3;
    static const std::array<Gift, kCycleDays> kCycle;

    // The gift due on `today`, with the marks moved on; none on the first day counted (the
    // install) and when today's was given already.
    static std::optional<Gift> Claim(LogInMarks& marks, int today);
    // On the main menu: gives today's gift to the player, keeps it at once in the save file and
    // the preference store, and says so in the reward dialog. Nothing before the save file is read.
    static void OfferToday();
};

}  // namespace tw

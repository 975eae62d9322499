/*
 * Runs the daily claim over a table of log-in marks and compares the gift given and the marks left
 * behind. Days are plain numbers, so the gap between two starts decides each case.
 */
#include <gtest/gtest.h>

#include "flow/DailyReward.h"

namespace tw {
namespace {

// The log-in marks before a start on `today`, the cycle day given (-1: none), and the marks after.
struct Case {
    const char* what;
    LogInMarks before;
    int today;
    int given;
    LogInMarks after;
};

TEST(DailyRewardTest, TheCycleGoesOnDayByDayAndNeverGivesTwiceOnADay) {
    // A gap of one day moves the cycle on. From 102 to 104 the gap is two, so the flags clear and
    // the gift is day 0 again; going back to 90 changes nothing.
    const Case cases[] = {
        {"the install day counts, gives nothing", {{0, 0, 0}, -1, 2}, 100, -1, {{0, 0, 0}, 100, 2}},
        {"the next day: the cycle's first gift", {{0, 0, 0}, 100, 2}, 101, 0, {{1, 0, 0}, 101, 0}},
        {"then the second", {{1, 0, 0}, 101, 0}, 102, 1, {{1, 1, 0}, 102, 1}},
        {"then the third", {{1, 1, 0}, 102, 1}, 103, 2, {{1, 1, 1}, 103, 2}},
        {"after the third, a new cycle", {{1, 1, 1}, 103, 2}, 104, 0, {{1, 0, 0}, 104, 0}},
        {"a missed day starts again", {{1, 1, 0}, 102, 1}, 104, 0, {{1, 0, 0}, 104, 0}},
        {"a second start the same day", {{1, 0, 0}, 101, 0}, 101, -1, {{1, 0, 0}, 101, 0}},
        {"a clock set back", {{1, 1, 0}, 102, 1}, 90, -1, {{1, 1, 0}, 102, 1}},
        {"a damaged cycle day starts again", {{0, 1, 1}, 100, 7}, 101, 0, {{1, 0, 0}, 101, 0}},
        {"a negative one too", {{0, 0, 0}, 100, -3}, 101, 0, {{1, 0, 0}, 101, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Claim rewrites the marks in place, so it works on a copy and the table stays as written.
        LogInMarks marks = c.before;
        const auto gift = DailyReward::Claim(marks, c.today);
        // No gift reads as -1, since 0 is a real cycle day.
        EXPECT_EQ(gift ? gift->cycleDay : -1, c.given);
        EXPECT_EQ(marks.firstDayLogIn, c.after.firstDayLogIn);
        EXPECT_EQ(marks.preDay, c.after.preDay);
        EXPECT_EQ(marks.dayLogIndex, c.after.dayLogIndex);
    }
}

}  // namespace
}  // namespace tw

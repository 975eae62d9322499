/*
 * Checks how battle records become rows per sub-level and per level, how those rows are judged
 * against the targets of the skilled and the novice profile, and how records survive a trip
 * through CSV. Each AddSeed call stands for one seed's battles in the order played, since the
 * tries are counted from that order. The level and target tests share the campaign built by
 * TwoLevels, so a changed number there shifts the expected figures and texts of several tests.
 */
#include <gtest/gtest.h>

#include "autopilot/BalanceReport.h"

namespace tw {
namespace {

// After `won` come the seconds, the health left and the health lost, so Battle(1, 1, true, 70, 90,
// 40) is a win in 70 s with 90 left and 40 lost.
BattleRecord Battle(int level, int sub, bool won, double seconds = 100, float hp = 50, float lost = 0) {
    BattleRecord b;
    b.hpLost = lost;
    b.level = level;
    b.subLevel = sub;
    b.won = won;
    b.seconds = seconds;
    b.hpLeft = hp;
    return b;
}

TEST(BalanceReportTest, TriesCountToTheFirstWinOfEachSeed) {
    BalanceReport report;
    report.AddSeed({Battle(1, 1, true, 80, 90), Battle(1, 2, false), Battle(1, 2, false), Battle(1, 2, true, 120, 30)});
    report.AddSeed({Battle(1, 1, true, 100, 70), Battle(1, 2, true, 140, 10)});
    report.AddSeed({Battle(1, 1, false), Battle(1, 1, true, 90, 40), Battle(1, 2, false)});
    const auto rows = report.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].seeds, 3);
    EXPECT_EQ(rows[0].seedsWon, 3);
    // The seeds needed 1, 1 and 2 tries at 1-1: median 1, worst 2, and two of three won at once.
    EXPECT_EQ(rows[0].triesMedian, 1);
    EXPECT_EQ(rows[0].triesWorst, 2);
    EXPECT_NEAR(rows[0].firstTryWinRate, 2.0 / 3, 1e-9);
    // Wins alone count: 80, 100 and 90 s give 90, where the lost try of 100 s would have made it
    // 95.
    EXPECT_EQ(rows[0].secondsMedian, 90);
    EXPECT_EQ(rows[0].hpLeftMedian, 70);
    EXPECT_EQ(rows[1].seedsWon, 2);
    EXPECT_EQ(rows[1].triesWorst, 3);  // the third seed never won it and counts with the tries it took
    EXPECT_NEAR(rows[1].firstTryWinRate, 1.0 / 3, 1e-9);
}

// Two seeds through a short campaign of two levels: level 2's second sub-level
// takes the most tries (its first try lost by one seed, as 1-3's), and level 2
// ends with more health than level 1 but loses more on the way.
BalanceReport TwoLevels(Autopilot::Profile profile = Autopilot::Profile::skilled) {
    BalanceReport report(profile);
    report.AddSeed({Battle(1, 1, true, 70, 90, 40), Battle(1, 2, true, 80, 80, 50), Battle(1, 3, true, 90, 40, 90),
                    Battle(2, 1, true, 100, 90, 30), Battle(2, 2, false, 50), Battle(2, 2, false, 40),
                    Battle(2, 2, false, 30), Battle(2, 2, true, 250, 60, 70), Battle(2, 3, true, 110, 70, 60)});
    report.AddSeed({Battle(1, 1, true, 70, 95, 35), Battle(1, 2, true, 80, 85, 45), Battle(1, 3, false, 60),
                    Battle(1, 3, true, 95, 30, 100), Battle(2, 1, true, 100, 80, 20), Battle(2, 2, true, 120, 50, 80),
                    Battle(2, 3, true, 110, 75, 50)});
    return report;
}

TEST(BalanceReportTest, LevelsSumUpTheirSubLevels) {
    const auto levels = TwoLevels().LevelRows();
    ASSERT_EQ(levels.size(), 2u);
    // Six pairs of seed and sub-level, of which just the second seed's 1-3 was lost at first.
    EXPECT_NEAR(levels[0].firstTryWinRate, 5.0 / 6, 1e-9);
    EXPECT_EQ(levels[0].triesWorst, 2);
    EXPECT_EQ(levels[0].hpLeftMedian, 82.5);  // 90 95 80 85 40 30
    EXPECT_EQ(levels[0].hardestSubLevel, 3);
    EXPECT_EQ(levels[1].triesWorst, 4);
    EXPECT_EQ(levels[1].hardestSubLevel, 2);
    // The wins left 90, 80, 60, 50, 70 and 75; an even count takes the mean of the middle two, 70
    // and 75.
    EXPECT_EQ(levels[1].hpLeftMedian, 72.5);
    EXPECT_EQ(levels[0].hpLostMedian, 47.5);  // 40 35 50 45 90 100: repairs counted, not the health left
    EXPECT_EQ(levels[1].hpLostMedian, 55);    // 30 20 70 80 60 50
}

TEST(BalanceReportTest, TargetsSayWhichHoldAndWhereTheOthersFail) {
    const auto targets = TwoLevels().Targets();
    // Eleven of twelve pairs were won within 3 tries, 91.7 %, and the first seed's fourth try at
    // 2-2 is the worst. Durations come from wins, so the lost battles of 30 to 60 s do not widen
    // the 70 to 250 s.
    const std::vector<std::string> expected = {
        "not met: 98 % of the seed-sub-levels won within 3 tries, none beyond 6 (91.7 %; worst 4 at 2-2)",
        "not met: first-try wins fall from about 100 % in level 1 to 40–70 % in level 8 (level 1: 83 %, level 2: 83 %)",
        "not met: every won battle lasts 60 to 240 s (70 to 250 s)",
        "met: the median health lost in a won battle, repairs counted, rises from level to level (it rises at every level)",
        "not met: the boss sub-level (the third) of levels 4–8 is its level's hardest: fewest first-try wins, then most "
        "health lost (not played)",
    };
    EXPECT_EQ(targets, expected);
}

TEST(BalanceReportTest, TheNoviceIsHeldToTheFirstLevelsOnly) {
    // At 2-2 the seeds took 4 and 1 tries, hence the median of 2.5, and its 50 % of first-try wins
    // puts it below the boss sub-level 2-3.
    const std::vector<std::string> expected = {
        "not met: every sub-level of level 1 won at the first try by at least 80 % of the seeds, 1-1 by all "
        "(1-1: 100 %, 1-2: 100 %, 1-3: 50 %)",
        "met: every sub-level of level 2 won at the first try by at least 30 % of the seeds, with a median of at most 3 "
        "tries (2-1: 100 % in 1.0, 2-2: 50 % in 2.5, 2-3: 100 % in 1.0)",
        "not met: every sub-level of level 3 won at the first try by at least 30 % of the seeds, with a median of at most 3 "
        "tries (not played)",
        "not met: the boss sub-level (the third) of levels 1–3 is its level's hardest: fewest first-try wins, then most "
        "health lost (harder: 2-2)",
    };
    EXPECT_EQ(TwoLevels(Autopilot::Profile::novice).Targets(), expected);
    BalanceReport oneFirstTryLost(Autopilot::Profile::novice);
    // Seed 0 alone loses its first battle, so four of five win at the first try.
    for (int seed = 0; seed < 5; ++seed) oneFirstTryLost.AddSeed({Battle(1, 1, seed > 0), Battle(1, 1, true)});
    EXPECT_EQ(oneFirstTryLost.Targets()[0].rfind("not met", 0), 0u);  // 80 % is not "1-1 by all"
}

TEST(BalanceReportTest, RunsReadBackFromTheirCsvLines) {
    BattleRecord b = Battle(2, 3, true, 123.5, 42);
    b.attempt = 2;
    b.gold = 310;
    b.goldSpent = 120;
    b.upgrades = {1, 2, 3, 4, 5, 6};
    // The header and the stray last line must both be passed over, leaving one record.
    const auto read = BalanceReport::ReadRuns(std::string(BattleRecord::Header()) + "\n" + b.Csv() + "\nnot a line\n");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Csv(), b.Csv());
}

}  // namespace
}  // namespace tw

#include <gtest/gtest.h>

#include "autopilot/BalanceReport.h"

namespace tw {
namespace {

BattleRecord Battle(int level, int sub, bool won, double seconds = 100, float hp = 50) {
    BattleRecord b;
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
    EXPECT_EQ(rows[0].triesMedian, 1);
    EXPECT_EQ(rows[0].triesWorst, 2);
    EXPECT_NEAR(rows[0].firstTryWinRate, 2.0 / 3, 1e-9);
    EXPECT_EQ(rows[0].secondsMedian, 90);
    EXPECT_EQ(rows[0].hpLeftMedian, 70);
    EXPECT_EQ(rows[1].seedsWon, 2);
    EXPECT_EQ(rows[1].triesWorst, 3);  // the third seed never won it and counts with the tries it took
    EXPECT_NEAR(rows[1].firstTryWinRate, 1.0 / 3, 1e-9);
}

// Two seeds through a short campaign of two levels: level 2's second sub-level
// takes the most tries, and level 2 ends with more health than level 1.
BalanceReport TwoLevels() {
    BalanceReport report;
    report.AddSeed({Battle(1, 1, true, 70, 90), Battle(1, 2, true, 80, 80), Battle(1, 3, true, 90, 40),
                    Battle(2, 1, true, 100, 90), Battle(2, 2, false, 50), Battle(2, 2, false, 40),
                    Battle(2, 2, false, 30), Battle(2, 2, true, 250, 60), Battle(2, 3, true, 110, 70)});
    report.AddSeed({Battle(1, 1, true, 70, 95), Battle(1, 2, true, 80, 85), Battle(1, 3, false, 60),
                    Battle(1, 3, true, 95, 30), Battle(2, 1, true, 100, 80), Battle(2, 2, true, 120, 50),
                    Battle(2, 3, true, 110, 75)});
    return report;
}

TEST(BalanceReportTest, LevelsSumUpTheirSubLevels) {
    const auto levels = TwoLevels().LevelRows();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_NEAR(levels[0].firstTryWinRate, 5.0 / 6, 1e-9);
    EXPECT_EQ(levels[0].triesWorst, 2);
    EXPECT_EQ(levels[0].hpLeftMedian, 82.5);  // 90 95 80 85 40 30
    EXPECT_EQ(levels[0].hardestSubLevel, 3);
    EXPECT_EQ(levels[1].triesWorst, 4);
    EXPECT_EQ(levels[1].hardestSubLevel, 2);
    EXPECT_EQ(levels[1].hpLeftMedian, 72.5);
}

TEST(BalanceReportTest, TargetsSayWhichHoldAndWhereTheOthersFail) {
    const auto targets = TwoLevels().Targets();
    const std::vector<std::string> expected = {
        "not met: every sub-level won by every seed within 3 tries (worst 4 at 2-2)",
        "not met: first-try wins fall from about 100 % in level 1 to 40–70 % in level 8 (level 1: 83 %, level 2: 83 %)",
        "not met: every won battle lasts 60 to 240 s (70 to 250 s)",
        "met: the median health left at a win falls from level to level (it falls at every level)",
        "not met: each level's boss sub-level (the third) is its hardest (harder: 2-2)",
    };
    EXPECT_EQ(targets, expected);
}

TEST(BalanceReportTest, RunsReadBackFromTheirCsvLines) {
    BattleRecord b = Battle(2, 3, true, 123.5, 42);
    b.attempt = 2;
    b.gold = 310;
    b.upgrades = {1, 2, 3, 4, 5, 6};
    const auto read = BalanceReport::ReadRuns(std::string(BattleRecord::Header()) + "\n" + b.Csv() + "\nnot a line\n");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Csv(), b.Csv());
}

}  // namespace
}  // namespace tw

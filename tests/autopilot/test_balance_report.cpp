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

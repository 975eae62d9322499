#pragma once
// What the balance runs add up to: per sub-level, how many tries the seeds
// needed to win it, how often the first try won, how long a won battle lasted,
// the health left and the gold earned, the upgrade levels by then; per level,
// the same summed up with its hardest sub-level; the whole campaign's battles
// and minutes; and whether the campaign meets the balance targets. Written as
// Markdown, CSV and a chart.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "autopilot/BattleRecord.h"

namespace tw {

class BalanceReport {
public:
    struct SubLevelRow {
        int level = 0, subLevel = 0;
        int seeds = 0;             // seeds that played it
        int seedsWon = 0;          // of those, the ones that won it
        double triesMedian = 0, triesWorst = 0;
        double firstTryWinRate = 0;
        double secondsMedian = 0;  // of the won battles
        double hpLeftMedian = 0;   // at the wins
        double goldMedian = 0;     // gold picked up in one battle
        std::array<int, 6> upgradesMedian{};  // levels of ids 11–16 at the first win
        int triesTotal = 0;        // every seed's tries to its first win, summed
    };

    struct LevelRow {
        int level = 0;
        double firstTryWinRate = 0;  // over the first tries of all its sub-levels
        double triesWorst = 0;       // the most tries any seed needed at any of them
        double hpLeftMedian = 0;     // over the wins of all its sub-levels
        int hardestSubLevel = 0;     // the most tries, all seeds together; on a tie the least health left
    };

    // The balance targets the shipped tables are tuned for.
    static constexpr int kMostTries = 3;
    static constexpr double kShortestBattle = 60, kLongestBattle = 240;
    static constexpr double kLastLevelFirstTryLow = 0.4, kLastLevelFirstTryHigh = 0.7;
    static constexpr double kFirstLevelFirstTry = 0.9;  // "about 100 %"

    // The battles of one seed, in the order it played them.
    void AddSeed(std::vector<BattleRecord> battles);
    std::vector<SubLevelRow> Rows() const;
    std::vector<LevelRow> LevelRows() const;
    // One line a target: whether the campaign meets it, and the figures that say so.
    std::vector<std::string> Targets() const;

    std::string Markdown() const;
    std::string Csv() const;
    // Win rate (bars) and battle length (dots) per sub-level; false when the file cannot be written.
    bool Chart(const std::string& path) const;

    // Reads the CSV lines an autopilot run wrote; lines that do not parse are skipped.
    static std::vector<BattleRecord> ReadRuns(const std::string& text);

private:
    struct Tally;
    struct Summary;
    Tally Count() const;
    Summary Summarize() const;
    static std::vector<SubLevelRow> RowsOf(Tally& tally);
    static std::vector<LevelRow> LevelRowsOf(Tally& tally, const std::vector<SubLevelRow>& rows);
    static std::vector<std::string> TargetsOf(const Summary& summary);

    std::vector<std::vector<BattleRecord>> seeds_;
};

}  // namespace tw

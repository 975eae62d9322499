#pragma once
// What the balance runs add up to: per sub-level, how many tries the seeds
// needed to win it, how often the first try won, how long a won battle lasted,
// the health left and the gold earned, the upgrade levels by then; and the
// whole campaign's battles and minutes. Written as Markdown, CSV and a chart.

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
    };

    // The battles of one seed, in the order it played them.
    void AddSeed(std::vector<BattleRecord> battles);
    std::vector<SubLevelRow> Rows() const;

    std::string Markdown() const;
    std::string Csv() const;
    // Win rate (bars) and battle length (dots) per sub-level; false when the file cannot be written.
    bool Chart(const std::string& path) const;

    // Reads the CSV lines an autopilot run wrote; lines that do not parse are skipped.
    static std::vector<BattleRecord> ReadRuns(const std::string& text);

private:
    std::vector<std::vector<BattleRecord>> seeds_;
};

}  // namespace tw

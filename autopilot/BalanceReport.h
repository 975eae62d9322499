#pragma once
// What the balance runs of one autopilot profile add up to: per sub-level, how
// many tries the seeds needed to win it, how often the first try won, how long
// a won battle lasted, the health left and lost and the gold earned, the
// upgrade levels by then; per level, the same summed up with its hardest
// sub-level; the whole campaign's battles and minutes; and whether the
// campaign meets the profile's balance targets. Written as Markdown, CSV and a
// chart.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "autopilot/Autopilot.h"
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
        double hpLostMedian = 0;   // in the won battles, repairs counted
        double goldMedian = 0;     // gold picked up in one battle
        double goldSpentMedian = 0;  // gold spent in the shops just before one battle
        std::array<int, 6> upgradesMedian{};  // levels of ids 11–16 at the first win
        int triesTotal = 0;        // every seed's tries to its first win, summed
    };

    struct LevelRow {
        int level = 0;
        double firstTryWinRate = 0;  // over the first tries of all its sub-levels
        double triesWorst = 0;       // the most tries any seed needed at any of them
        double hpLeftMedian = 0;     // over the wins of all its sub-levels
        double hpLostMedian = 0;     // the same, for the health lost
        int hardestSubLevel = 0;     // the fewest first-try wins; on a tie the most health lost
    };

    // The balance targets the shipped tables are tuned for. The skilled profile:
    static constexpr int kMostTries = 3;
    static constexpr double kWithinMostTries = 0.98;  // of the seed-sub-levels
    static constexpr int kMostTriesEver = 6;
    static constexpr double kShortestBattle = 60, kLongestBattle = 240;
    static constexpr double kLastLevelFirstTryLow = 0.4, kLastLevelFirstTryHigh = 0.7;
    static constexpr double kFirstLevelFirstTry = 0.9;  // "about 100 %"
    // The novice: every sub-level of level 1 (1-1 by every seed), and of levels 2 and 3 with a
    // median of at most 3 tries.
    static constexpr double kNoviceLevel1FirstTry = 0.8, kNoviceLaterFirstTry = 0.3;
    static constexpr int kNoviceMostTriesMedian = 3;
    // Whose first tries say that a level's boss battle is its hardest: the novice's below this level.
    static constexpr int kSkilledJudgesBossFrom = 4;

    explicit BalanceReport(Autopilot::Profile profile = Autopilot::Profile::skilled) : profile_(profile) {}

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
    static std::vector<std::string> SkilledTargets(const Summary& summary);
    static std::vector<std::string> NoviceTargets(const Summary& summary);
    static std::string BossTarget(const std::vector<LevelRow>& levels, int from, int to);
    std::vector<std::string> TargetsOf(const Summary& summary) const;

    Autopilot::Profile profile_;
    std::vector<std::vector<BattleRecord>> seeds_;
};

}  // namespace tw

/*
 * Adds up the battles of many seeds and judges them against the balance targets of one profile.
 * AddSeed only stores battles. The queries start again from them through Summarize, which runs
 * Count for the raw lists, RowsOf for the sub-levels and LevelRowsOf for the levels, in that
 * order, since the later steps read what the earlier ones made. The maps are keyed by level and
 * sub-level, so their sorted order puts the rows in campaign order and keeps a level's rows side
 * by side, which the grouping and the comparison of neighbouring levels rely on. ReadRuns turns
 * logged text into battles fit for AddSeed.
 */
#include "autopilot/BalanceReport.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "platform/raster/OffscreenCanvas.h"
#include "platform/render/Painter.h"
#include "platform/render/Texture.h"

namespace tw {

namespace {

// Works on its own copy, because sorting must not reorder the caller's list. An even count gives
// the mean of the two middle values: 10, 1, 3, 2 gives 2.5. An empty list gives 0, which is what a
// sub-level without a win shows in its battle columns.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Rounds to the digits asked for; snprintf cuts off whatever would pass 31 characters instead of
// writing beyond the buffer.
std::string Fixed(double value, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

std::string Levels(const std::array<int, 6>& levels) {
    std::string text;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(levels[i]);
    }
    return text;
}

}  // namespace

// The lists are kept whole because a level's median is taken over the pooled wins of its
// sub-levels and cannot be worked out from their medians. `tries`, `seconds`, `hp`, `hpLost` and
// `upgrades` stop at a seed's first win; `gold`, `goldSpent` and `winSeconds` also take in the
// battles after it.
struct BalanceReport::Tally {
    using Key = std::pair<int, int>;
    std::map<Key, SubLevelRow> rows;
    std::map<Key, std::vector<double>> tries, seconds, hp, hpLost, gold, goldSpent;
    std::map<Key, std::array<std::vector<double>, 6>> upgrades;
    std::map<Key, int> firstTryWins;
    std::vector<double> winSeconds;  // every won battle
    // A seed-sub-level is one sub-level as one seed played it: 20 seeds that each play 24
    // sub-levels make 480.
    int seedSubLevels = 0, withinMostTries = 0, beyondMostEver = 0;
};

// Everything the report shows, counted once.
struct BalanceReport::Summary {
    Tally tally;
    std::vector<SubLevelRow> rows;
    std::vector<LevelRow> levels;
};

void BalanceReport::AddSeed(std::vector<BattleRecord> battles) { seeds_.push_back(std::move(battles)); }

// Walks a seed's battles in the order played and counts tries at each sub-level up to the first
// win. A loss, a win and another win at 2-1 give 2 tries, one entry in `seconds`, two in
// `winSeconds` and three in `gold`. The try number comes from this count, not from the record's
// `attempt`, so the order of the battles matters.
BalanceReport::Tally BalanceReport::Count() const {
    Tally t;
    for (const auto& battles : seeds_) {
        std::map<Tally::Key, int> triesOfSeed;
        std::map<Tally::Key, bool> wonOfSeed;
        for (const BattleRecord& b : battles) {
            const auto key = std::make_pair(b.level, b.subLevel);
            t.gold[key].push_back(b.gold);
            t.goldSpent[key].push_back(b.goldSpent);
            if (b.won) t.winSeconds.push_back(b.seconds);
            // A missing entry reads as false, so a sub-level starts as not won. Battles after the
            // first win stop here, or they would add tries and a second set of figures for the
            // same seed.
            if (wonOfSeed[key]) continue;
            ++triesOfSeed[key];
            if (!b.won) continue;
            wonOfSeed[key] = true;
            if (triesOfSeed[key] == 1) ++t.firstTryWins[key];
            t.tries[key].push_back(triesOfSeed[key]);
            t.seconds[key].push_back(b.seconds);
            t.hp[key].push_back(b.hpLeft);
            t.hpLost[key].push_back(b.hpLost);
            for (std::size_t i = 0; i < 6; ++i) t.upgrades[key][i].push_back(b.upgrades[i]);
        }
        // Needs a loop of its own: whether a seed never won a sub-level is known only after its
        // last battle.
        for (const auto& [key, count] : triesOfSeed) {
            SubLevelRow& row = t.rows[key];
            row.level = key.first;
            row.subLevel = key.second;
            ++row.seeds;
            row.triesTotal += count;
            if (wonOfSeed[key]) ++row.seedsWon;
            else t.tries[key].push_back(count);  // never won: its tries so far count as the worst
            ++t.seedSubLevels;
            // A win at the third try is within, one at the fifth is in neither count, and one at
            // the seventh is beyond. A sub-level never won is beyond even after a single try.
            if (wonOfSeed[key] && count <= kMostTries) ++t.withinMostTries;
            if (!wonOfSeed[key] || count > kMostTriesEver) ++t.beyondMostEver;
        }
    }
    return t;
}

// The tally is not const because operator[] adds an empty list where a sub-level has no win;
// Median then turns that list into 0.
std::vector<BalanceReport::SubLevelRow> BalanceReport::RowsOf(Tally& t) {
    std::vector<SubLevelRow> out;
    for (auto& [key, row] : t.rows) {
        row.triesMedian = Median(t.tries[key]);
        // Includes the seeds that never won: wins after 1 and 2 tries and a seed still losing
        // after 5 give a median of 2 and a worst of 5.
        row.triesWorst = t.tries[key].empty() ? 0 : *std::max_element(t.tries[key].begin(), t.tries[key].end());
        // Divided by the seeds that played, not by those that won: 12 first-try wins among 20
        // seeds are 0.6, even if 3 of the 20 never won.
        row.firstTryWinRate = row.seeds ? static_cast<double>(t.firstTryWins[key]) / row.seeds : 0;
        row.secondsMedian = Median(t.seconds[key]);
        row.hpLeftMedian = Median(t.hp[key]);
        row.hpLostMedian = Median(t.hpLost[key]);
        row.goldMedian = Median(t.gold[key]);
        row.goldSpentMedian = Median(t.goldSpent[key]);
        // The cast drops a half: levels 2 and 3 have the median 2.5 and are shown as 2.
        for (std::size_t i = 0; i < 6; ++i) row.upgradesMedian[i] = static_cast<int>(Median(t.upgrades[key][i]));
        out.push_back(row);
    }
    return out;
}

// The rows must come sorted by level, as RowsOf returns them. The inner loop moves `i` over one
// level's rows and the outer loop has no step of its own; a level split into two runs would yield
// two LevelRows.
std::vector<BalanceReport::LevelRow> BalanceReport::LevelRowsOf(Tally& t, const std::vector<SubLevelRow>& rows) {
    std::vector<LevelRow> out;
    for (std::size_t i = 0; i < rows.size();) {
        LevelRow level;
        level.level = rows[i].level;
        int seeds = 0, firstTryWins = 0;
        // A rate lies between 0 and 1, so its negative is at least -1 and the first row always
        // beats this start value.
        std::pair<double, double> hardest{-2, 0};  // the fewer first-try wins, then the more health lost
        std::vector<double> hp, lost;
        for (; i < rows.size() && rows[i].level == level.level; ++i) {
            const SubLevelRow& r = rows[i];
            const auto key = std::make_pair(r.level, r.subLevel);
            seeds += r.seeds;
            firstTryWins += t.firstTryWins[key];
            level.triesWorst = std::max(level.triesWorst, r.triesWorst);
            hp.insert(hp.end(), t.hp[key].begin(), t.hp[key].end());
            lost.insert(lost.end(), t.hpLost[key].begin(), t.hpLost[key].end());
            // Pairs compare by their first part, then by the second. Rates 0.5, 0.5 and 0.8 with
            // 20, 30 and 90 health lost give (-0.5, 20), (-0.5, 30) and (-0.8, 90), so the second
            // sub-level is hardest. On a full tie the earlier one stays.
            const std::pair<double, double> hardness{-r.firstTryWinRate, r.hpLostMedian};
            if (hardness > hardest) hardest = hardness, level.hardestSubLevel = r.subLevel;
        }
        // Weighs sub-levels by the seeds that played them: 18 of 20 and 1 of 5 give 19 / 25 =
        // 0.76, not the 0.55 that averaging the two rates would give.
        level.firstTryWinRate = seeds ? static_cast<double>(firstTryWins) / seeds : 0;
        level.hpLeftMedian = Median(hp);
        level.hpLostMedian = Median(lost);
        out.push_back(level);
    }
    return out;
}

// Recounts every stored battle on each call, so a caller that needs several parts should hold on
// to one Summary, as Markdown does.
BalanceReport::Summary BalanceReport::Summarize() const {
    Summary s{Count(), {}, {}};
    s.rows = RowsOf(s.tally);
    s.levels = LevelRowsOf(s.tally, s.rows);
    return s;
}

std::vector<BalanceReport::SubLevelRow> BalanceReport::Rows() const { return Summarize().rows; }

std::vector<BalanceReport::LevelRow> BalanceReport::LevelRows() const { return Summarize().levels; }

std::vector<std::string> BalanceReport::Targets() const { return TargetsOf(Summarize()); }

namespace {

std::string TargetLine(bool met, const std::string& what, const std::string& figures) {
    return std::string(met ? "met" : "not met") + ": " + what + " (" + figures + ")";
}

std::string Name(const BalanceReport::SubLevelRow& r) { return std::to_string(r.level) + "-" + std::to_string(r.subLevel); }

}  // namespace

std::vector<std::string> BalanceReport::TargetsOf(const Summary& summary) const {
    // Has to come before the split: SkilledTargets dereferences the result of max_element and
    // calls front() and back(), which need at least one row.
    if (summary.rows.empty()) return {};
    return profile_ == Autopilot::Profile::novice ? NoviceTargets(summary) : SkilledTargets(summary);
}

std::vector<std::string> BalanceReport::SkilledTargets(const Summary& summary) {
    std::vector<std::string> out;
    const std::vector<SubLevelRow>& rows = summary.rows;
    const std::vector<LevelRow>& levels = summary.levels;
    const Tally& t = summary.tally;

    // max_element returns the first of equal rows, so a tie names the earliest sub-level.
    const auto worst = std::max_element(rows.begin(), rows.end(), [](const SubLevelRow& a, const SubLevelRow& b) {
        return a.triesWorst < b.triesWorst;
    });
    // 471 of 480 seed-sub-levels within 3 tries are 98.1 % and enough for the share, yet one
    // single seed that never won a sub-level still fails the target.
    const double within = t.seedSubLevels ? static_cast<double>(t.withinMostTries) / t.seedSubLevels : 0;
    out.push_back(TargetLine(within >= kWithinMostTries && t.beyondMostEver == 0,
                             Fixed(100 * kWithinMostTries, 0) + " % of the seed-sub-levels won within " +
                                 std::to_string(kMostTries) + " tries, none beyond " + std::to_string(kMostTriesEver),
                             Fixed(100 * within, 1) + " %; worst " + Fixed(worst->triesWorst, 0) + " at " + Name(*worst)));

    const LevelRow& first = levels.front();
    const LevelRow& last = levels.back();
    // The level checks keep a partial campaign from passing: with levels 1 to 5 played, `last` is
    // level 5 and the target is not met whatever its rate.
    out.push_back(TargetLine(first.level == 1 && last.level == 8 && first.firstTryWinRate >= kFirstLevelFirstTry &&
                                 last.firstTryWinRate >= kLastLevelFirstTryLow && last.firstTryWinRate <= kLastLevelFirstTryHigh,
                             "first-try wins fall from about 100 % in level 1 to 40–70 % in level 8",
                             "level " + std::to_string(first.level) + ": " + Fixed(100 * first.firstTryWinRate, 0) +
                                 " %, level " + std::to_string(last.level) + ": " + Fixed(100 * last.firstTryWinRate, 0) + " %"));

    // With no win both iterators are the end and must not be dereferenced; the empty checks below
    // see to that. The limits apply to single battles, not medians, so one win of 58 s is enough
    // to miss the target.
    const auto [shortest, longest] = std::minmax_element(t.winSeconds.begin(), t.winSeconds.end());
    const bool lengthsMet = !t.winSeconds.empty() && *shortest >= kShortestBattle && *longest <= kLongestBattle;
    out.push_back(TargetLine(lengthsMet, "every won battle lasts 60 to 240 s",
                             t.winSeconds.empty() ? "no battle won"
                                                  : Fixed(*shortest, 0) + " to " + Fixed(*longest, 0) + " s"));

    // Collects the levels whose median is not above that of the level listed before them; an equal
    // one counts as not rising. Medians of 20, 35, 35 and 50 in levels 1 to 4 name level 3 only.
    std::string flat;
    for (std::size_t i = 1; i < levels.size(); ++i)
        if (levels[i].hpLostMedian <= levels[i - 1].hpLostMedian)
            flat += (flat.empty() ? "" : ", ") + std::to_string(levels[i].level);
    out.push_back(TargetLine(flat.empty(), "the median health lost in a won battle, repairs counted, rises from level to level",
                             flat.empty() ? "it rises at every level" : "it does not rise at level " + flat));
    out.push_back(BossTarget(levels, kSkilledJudgesBossFrom, 8));
    return out;
}

// Judged by the profile that loses there: the novice in the first levels, the skilled player after.
std::string BalanceReport::BossTarget(const std::vector<LevelRow>& levels, int from, int to) {
    std::string notBoss;
    // Tells a range nobody played from one without exceptions, as `notBoss` is empty in both
    // cases.
    bool any = false;
    for (const LevelRow& l : levels) {
        if (l.level < from || l.level > to) continue;
        any = true;
        // A level 5 whose second sub-level is hardest adds "5-2" to the list.
        if (l.hardestSubLevel != 3)
            notBoss += (notBoss.empty() ? "" : ", ") + std::to_string(l.level) + "-" + std::to_string(l.hardestSubLevel);
    }
    return TargetLine(any && notBoss.empty(),
                      "the boss sub-level (the third) of levels " + std::to_string(from) + "–" + std::to_string(to) +
                          " is its level's hardest: fewest first-try wins, then most health lost",
                      !any ? "not played" : notBoss.empty() ? "the third is hardest at every level" : "harder: " + notBoss);
}

std::vector<std::string> BalanceReport::NoviceTargets(const Summary& summary) {
    std::vector<std::string> out;
    // Adds one target line for level `n`. `least` is the first-try share its sub-levels need,
    // `firstByAll` raises that to 1 for the first of them, and a `mostTriesMedian` of 0 leaves the
    // tries out of both verdict and text. For level 1, 19 of 20 seeds at 1-1 fail, while 16 of 20
    // at 1-2 pass.
    auto level = [&](int n, double least, bool firstByAll, int mostTriesMedian) {
        bool met = true, any = false;
        std::string figures;
        for (const SubLevelRow& r : summary.rows) {
            if (r.level != n) continue;
            any = true;
            const double needed = firstByAll && r.subLevel == 1 ? 1.0 : least;
            // Shares such as 0.8 have no exact binary form, so the small tolerance keeps a rate
            // that just reaches the limit from failing by rounding. All rows are visited even
            // after a miss, since each adds its figures.
            met = met && r.firstTryWinRate >= needed - 1e-9 && (mostTriesMedian == 0 || r.triesMedian <= mostTriesMedian);
            figures += (figures.empty() ? "" : ", ") + Name(r) + ": " + Fixed(100 * r.firstTryWinRate, 0) + " %" +
                       (mostTriesMedian > 0 ? " in " + Fixed(r.triesMedian, 1) : "");
        }
        std::string what = "every sub-level of level " + std::to_string(n) + " won at the first try by at least " +
                           Fixed(100 * least, 0) + " % of the seeds" + (firstByAll ? ", " + std::to_string(n) + "-1 by all" : "");
        if (mostTriesMedian > 0) what += ", with a median of at most " + std::to_string(mostTriesMedian) + " tries";
        out.push_back(TargetLine(any && met, what, any ? figures : "not played"));
    };
    level(1, kNoviceLevel1FirstTry, true, 0);
    level(2, kNoviceLaterFirstTry, false, kNoviceMostTriesMedian);
    level(3, kNoviceLaterFirstTry, false, kNoviceMostTriesMedian);
    // Ends at level 3, right below the level where SkilledTargets takes over.
    out.push_back(BossTarget(summary.levels, 1, kSkilledJudgesBossFrom - 1));
    return out;
}

std::string BalanceReport::Markdown() const {
    // Serves both tables and the targets, so the battles are counted once for the whole text.
    const Summary summary = Summarize();
    std::ostringstream md;
    // The novice's 0.4 s and 30 health repeat NovicePlay's kReaction and kRepairBelow as plain
    // text and have to be changed together with them.
    md << "Autopilot profile: " << Autopilot::NameOf(profile_)
       << (profile_ == Autopilot::Profile::novice
               ? " (a new player: reacts 0.4 s late, never dodges, drives in loose circles or stands, rarely touches an"
                 " enemy, repairs below 30 health).\n\n"
               : " (dodges shells, circles the enemies, picks the most dangerous one, repairs below 40 health).\n\n");
    // Heading, rule and rows must keep the same eleven cells in the same order, or the table falls
    // apart.
    md << "| sub-level | seeds won | tries to win: median | worst | first-try wins | battle s: median | health left: median"
          " | health lost: median | gold a battle: median | gold spent before it: median | upgrades 11–16 at the win |\n";
    md << "|---|---|---|---|---|---|---|---|---|---|---|\n";
    // These totals run over every battle, lost ones and those after a win included, unlike the
    // battle lengths in the rows, which come from first wins.
    int battles = 0;
    double seconds = 0, earned = 0, spent = 0;
    for (const auto& seed : seeds_)
        for (const BattleRecord& b : seed) ++battles, seconds += b.seconds, earned += b.gold, spent += b.goldSpent;
    for (const SubLevelRow& r : summary.rows)
        md << "| " << r.level << "-" << r.subLevel << " | " << r.seedsWon << "/" << r.seeds << " | "
           << Fixed(r.triesMedian, 1) << " | " << Fixed(r.triesWorst, 0) << " | "
           << Fixed(100 * r.firstTryWinRate, 0) << " % | " << Fixed(r.secondsMedian, 0) << " | "
           << Fixed(r.hpLeftMedian, 0) << " | " << Fixed(r.hpLostMedian, 0) << " | " << Fixed(r.goldMedian, 0) << " | "
           << Fixed(r.goldSpentMedian, 0) << " | " << Levels(r.upgradesMedian) << " |\n";
    md << "\n| level | first-try wins | tries to win: worst | health left at a win: median | health lost in a win: median"
          " | hardest sub-level |\n";
    md << "|---|---|---|---|---|---|\n";
    for (const LevelRow& l : summary.levels)
        md << "| " << l.level << " | " << Fixed(100 * l.firstTryWinRate, 0) << " % | " << Fixed(l.triesWorst, 0) << " | "
           << Fixed(l.hpLeftMedian, 0) << " | " << Fixed(l.hpLostMedian, 0) << " | " << l.level << "-" << l.hardestSubLevel
           << " |\n";
    // Without seeds the divisor is 1, so the sentence shows zeros instead of dividing by zero. Two
    // seeds with 130 battles and 9000 s in all give 65 battles and 75 minutes.
    const double n = seeds_.empty() ? 1 : static_cast<double>(seeds_.size());
    md << "\nCampaign, on average over " << seeds_.size() << " seeds: " << Fixed(battles / n, 1) << " battles, "
       << Fixed(seconds / n / 60, 1) << " minutes of play; a battle earned " << Fixed(battles ? earned / battles : 0, 0)
       << " gold and " << Fixed(battles ? spent / battles : 0, 0) << " was spent in the shops before it.\n";
    md << "\nTargets:\n";
    for (const std::string& target : TargetsOf(summary)) md << "- " << target << "\n";
    return md.str();
}

std::string BalanceReport::Csv() const {
    std::ostringstream csv;
    csv << "level,sublevel,seeds,seeds_won,tries_median,tries_worst,first_try_win_rate,seconds_median,hp_left_median,"
           "gold_median,upgrades,hp_lost_median,gold_spent_median\n";
    // The values follow the heading's order. Levels puts commas between the upgrades, so that
    // field needs its quotes to stay one column. The first-try rate is a share from 0 to 1 here,
    // not a percentage.
    for (const SubLevelRow& r : Rows())
        csv << r.level << "," << r.subLevel << "," << r.seeds << "," << r.seedsWon << "," << Fixed(r.triesMedian, 1)
            << "," << Fixed(r.triesWorst, 0) << "," << Fixed(r.firstTryWinRate, 3) << "," << Fixed(r.secondsMedian, 1)
            << "," << Fixed(r.hpLeftMedian, 1) << "," << Fixed(r.goldMedian, 0) << ",\"" << Levels(r.upgradesMedian)
            << "\"," << Fixed(r.hpLostMedian, 1) << "," << Fixed(r.goldSpentMedian, 0) << "\n";
    return csv.str();
}

// 24 columns, one a sub-level: a bar of the first-try win rate (0 … 100 %, green,
// the left axis) and a dot for the median length of a won battle (0 … 300 s,
// orange, the right axis). Shaded: the 60 … 240 s band of battle lengths, and the
// profile's first-try targets over the levels they hold for. Thin lines mark 25,
// 50 and 75 % and the levels' borders; a title, the legend and the sub-levels'
// names are written round it.
bool BalanceReport::Chart(const std::string& path) const {
    // Everything is in pixels with y growing downwards: the plot is 960 wide and 350 high, which
    // makes a column 40 wide.
    constexpr int kColumns = 24, kWidth = 1100, kHeight = 550, kLeft = 70, kRight = 70, kBottom = 460, kTop = 110;
    constexpr float kColumnWidth = static_cast<float>(kWidth - kLeft - kRight) / kColumns;
    constexpr float kPlotHeight = kBottom - kTop;
    const Color green = Color::Rgb(0x6fcf6a), orange = Color::Rgb(0xffa640), text = Color::Rgb(0xe8eef4),
                dim = Color::Rgb(0xa8b4c0);
    const Color band(1, 0.6f, 0.2f, 0.14f), targetBand(0.44f, 0.81f, 0.42f, 0.16f);
    const float plotRight = kWidth - kRight;
    // Longer battles are held at the top edge. 240 s lies at 460 - 0.8 * 350 = 180 and 60 s at
    // 390, the edges of the shaded band.
    auto yOfSeconds = [](double s) { return kBottom - static_cast<float>(std::min(s, 300.0) / 300.0) * kPlotHeight; };
    auto yOfShare = [](double share) { return kBottom - static_cast<float>(share) * kPlotHeight; };
    // A level spans three columns, so level 2 starts at 70 + 3 * 40 = 190.
    auto xOfLevel = [](int level) { return kLeft + (level - 1) * 3 * kColumnWidth; };
    // First-try targets: the levels they hold for and the share (a band from `low` to `high`).
    struct Target {
        int level;
        double low, high;
    };
    // A target with only a lower limit gets 1 as its `high`, so its band reaches up to the 100 %
    // line.
    const std::vector<Target> targets =
        profile_ == Autopilot::Profile::novice
            ? std::vector<Target>{{1, kNoviceLevel1FirstTry, 1}, {2, kNoviceLaterFirstTry, 1}, {3, kNoviceLaterFirstTry, 1}}
            : std::vector<Target>{{1, kFirstLevelFirstTry, 1}, {8, kLastLevelFirstTryLow, kLastLevelFirstTryHigh}};
    // Text is not painted with the shapes: it is gathered here in the picture's coordinates and
    // handed to SavePng at the end.
    std::vector<OffscreenCanvas::Caption> captions;
    auto write = [&captions](std::string line, Vec2 at, int size, Color color, bool centred = false) {
        captions.push_back({std::move(line), at, size, color, centred});
    };

    Texture picture(kWidth, kHeight, Color::Rgb(0x1c2630));
    {
        // The painter lives only in this block and is gone before the picture is saved. Bands and
        // grid come first, so that the bars, dots and base line are drawn over them.
        Painter p(picture);
        p.RoundedRect({static_cast<float>(kLeft), yOfSeconds(240), plotRight - kLeft, yOfSeconds(60) - yOfSeconds(240)}, 0,
                      band);
        for (const Target& t : targets)
            p.RoundedRect({xOfLevel(t.level), yOfShare(t.high), 3 * kColumnWidth, yOfShare(t.low) - yOfShare(t.high)}, 0,
                          targetBand);
        for (const float share : {0.25f, 0.5f, 0.75f, 1.f})
            p.Line({static_cast<float>(kLeft), yOfShare(share)}, {plotRight, yOfShare(share)}, 1, Color(1, 1, 1, 0.2f));
        // One line more than there are levels: the ninth lies at x = 1030 and closes the plot on
        // the right.
        for (int level = 1; level <= kColumns / 3 + 1; ++level)
            p.Line({xOfLevel(level), static_cast<float>(kTop)}, {xOfLevel(level), static_cast<float>(kBottom)}, 2,
                   Color(1, 1, 1, 0.35f));
        for (const SubLevelRow& r : Rows()) {
            // 1-1 is column 0, 3-2 is column 7 and 8-3 is column 23. Rows that fall outside the 24
            // columns are left out rather than drawn over the margins.
            const int column = (r.level - 1) * 3 + (r.subLevel - 1);
            if (column < 0 || column >= kColumns) continue;
            const float x = kLeft + column * kColumnWidth;
            const float top = yOfShare(r.firstTryWinRate);
            p.RoundedRect({x + 6, top, kColumnWidth - 12, kBottom - top}, 3, green, Color::Rgb(0x3f8f3c));
            // Without a win the median length is 0, and a dot on the base line would look like a
            // battle of no length.
            if (r.seedsWon > 0) p.Circle({x + kColumnWidth / 2, yOfSeconds(r.secondsMedian)}, 7, orange);
        }
        p.Line({static_cast<float>(kLeft), static_cast<float>(kBottom)}, {plotRight, static_cast<float>(kBottom)}, 2,
               Color::White());
        // The legend's keys.
        p.RoundedRect({static_cast<float>(kLeft), 52, 18, 18}, 3, green);
        // Centred over the 18-pixel square below it: 480 + 9 across, and 52 + 9 down to match the
        // green key beside it.
        p.Circle({kLeft + 489.f, 61}, 7, orange);
        p.RoundedRect({static_cast<float>(kLeft), 78, 18, 18}, 0, Color(1, 0.6f, 0.2f, 0.35f));
        p.RoundedRect({kLeft + 480.f, 78, 18, 18}, 0, Color(0.44f, 0.81f, 0.42f, 0.4f));
    }
    write("Campaign balance: " + std::string(Autopilot::NameOf(profile_)) + " autopilot, " +
              std::to_string(seeds_.size()) + " seeds, from a fresh save",
          {kWidth / 2.f, 22}, 20, text, true);
    write("first-try wins, % of the seeds (left axis)", {kLeft + 26.f, 61}, 14, text);
    write("median length of a won battle, s (right axis)", {kLeft + 506.f, 61}, 14, text);
    write("target band: battles of 60 to 240 s", {kLeft + 26.f, 87}, 14, text);
    write("target band: first-try wins of the levels it covers", {kLeft + 506.f, 87}, 14, text);
    for (int share = 0; share <= 100; share += 25)
        write(std::to_string(share) + " %", {kLeft - 52.f, yOfShare(share / 100.0)}, 13, dim);
    for (int seconds = 0; seconds <= 300; seconds += 60)
        write(std::to_string(seconds) + " s", {plotRight + 8, yOfSeconds(seconds)}, 13, dim);
    // Turns the column back into its name, the reverse of the sum used for the bars: 7 gives 7 / 3
    // + 1 = 3 and 7 % 3 + 1 = 2, so "3-2".
    for (int column = 0; column < kColumns; ++column)
        write(std::to_string(column / 3 + 1) + "-" + std::to_string(column % 3 + 1),
              {kLeft + (column + 0.5f) * kColumnWidth, kBottom + 16.f}, 12, dim, true);
    for (int level = 1; level <= kColumns / 3; ++level)
        write("level " + std::to_string(level), {xOfLevel(level) + 1.5f * kColumnWidth, kBottom + 40.f}, 14, text, true);
    write("sub-level (level-battle), in the order the campaign plays them", {kWidth / 2.f, kBottom + 70.f}, 14, dim, true);
    return OffscreenCanvas::SavePng(picture, captions, path);
}

// Reads what BattleRecord::Csv writes, so the fields, their order and their types must change in
// both places. The values come back rounded as they were printed.
std::vector<BattleRecord> BalanceReport::ReadRuns(const std::string& text) {
    std::vector<BattleRecord> battles;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        BattleRecord b;
        int won = 0;
        const int read = std::sscanf(line.c_str(), "%d,%d,%d,%d,%lf,%f,%d,%d,%d,%d,%d,%d,%d,%f,%d", &b.level, &b.subLevel,
                                     &b.attempt, &won, &b.seconds, &b.hpLeft, &b.gold, &b.upgrades[0], &b.upgrades[1],
                                     &b.upgrades[2], &b.upgrades[3], &b.upgrades[4], &b.upgrades[5], &b.hpLost,
                                     &b.goldSpent);
        // sscanf returns how many fields it filled. The heading line gives 0 and a line cut short
        // fewer than 15; both are dropped whole, and the fresh record of the next line keeps
        // nothing of them.
        if (read != 15) continue;
        b.won = won != 0;
        battles.push_back(b);
    }
    return battles;
}

}  // namespace tw

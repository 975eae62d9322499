#include "autopilot/BalanceReport.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "platform/headless/OffscreenCanvas.h"
#include "platform/render/Painter.h"
#include "platform/render/Texture.h"

namespace tw {

namespace {

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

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

struct BalanceReport::Tally {
    using Key = std::pair<int, int>;
    std::map<Key, SubLevelRow> rows;
    std::map<Key, std::vector<double>> tries, seconds, hp, gold;
    std::map<Key, std::array<std::vector<double>, 6>> upgrades;
    std::map<Key, int> firstTryWins;
    std::vector<double> winSeconds;  // every won battle
};

// Everything the report shows, counted once.
struct BalanceReport::Summary {
    Tally tally;
    std::vector<SubLevelRow> rows;
    std::vector<LevelRow> levels;
};

void BalanceReport::AddSeed(std::vector<BattleRecord> battles) { seeds_.push_back(std::move(battles)); }

BalanceReport::Tally BalanceReport::Count() const {
    Tally t;
    for (const auto& battles : seeds_) {
        std::map<Tally::Key, int> triesOfSeed;
        std::map<Tally::Key, bool> wonOfSeed;
        for (const BattleRecord& b : battles) {
            const auto key = std::make_pair(b.level, b.subLevel);
            t.gold[key].push_back(b.gold);
            if (b.won) t.winSeconds.push_back(b.seconds);
            if (wonOfSeed[key]) continue;
            ++triesOfSeed[key];
            if (!b.won) continue;
            wonOfSeed[key] = true;
            if (triesOfSeed[key] == 1) ++t.firstTryWins[key];
            t.tries[key].push_back(triesOfSeed[key]);
            t.seconds[key].push_back(b.seconds);
            t.hp[key].push_back(b.hpLeft);
            for (std::size_t i = 0; i < 6; ++i) t.upgrades[key][i].push_back(b.upgrades[i]);
        }
        for (const auto& [key, count] : triesOfSeed) {
            SubLevelRow& row = t.rows[key];
            row.level = key.first;
            row.subLevel = key.second;
            ++row.seeds;
            row.triesTotal += count;
            if (wonOfSeed[key]) ++row.seedsWon;
            else t.tries[key].push_back(count);  // never won: its tries so far count as the worst
        }
    }
    return t;
}

std::vector<BalanceReport::SubLevelRow> BalanceReport::RowsOf(Tally& t) {
    std::vector<SubLevelRow> out;
    for (auto& [key, row] : t.rows) {
        row.triesMedian = Median(t.tries[key]);
        row.triesWorst = t.tries[key].empty() ? 0 : *std::max_element(t.tries[key].begin(), t.tries[key].end());
        row.firstTryWinRate = row.seeds ? static_cast<double>(t.firstTryWins[key]) / row.seeds : 0;
        row.secondsMedian = Median(t.seconds[key]);
        row.hpLeftMedian = Median(t.hp[key]);
        row.goldMedian = Median(t.gold[key]);
        for (std::size_t i = 0; i < 6; ++i) row.upgradesMedian[i] = static_cast<int>(Median(t.upgrades[key][i]));
        out.push_back(row);
    }
    return out;
}

std::vector<BalanceReport::LevelRow> BalanceReport::LevelRowsOf(Tally& t, const std::vector<SubLevelRow>& rows) {
    std::vector<LevelRow> out;
    for (std::size_t i = 0; i < rows.size();) {
        LevelRow level;
        level.level = rows[i].level;
        int seeds = 0, firstTryWins = 0;
        std::pair<double, double> hardest{-1, 0};  // mean tries, then the less health left
        std::vector<double> hp;
        for (; i < rows.size() && rows[i].level == level.level; ++i) {
            const SubLevelRow& r = rows[i];
            const auto key = std::make_pair(r.level, r.subLevel);
            seeds += r.seeds;
            firstTryWins += t.firstTryWins[key];
            level.triesWorst = std::max(level.triesWorst, r.triesWorst);
            hp.insert(hp.end(), t.hp[key].begin(), t.hp[key].end());
            const std::pair<double, double> hardness{r.seeds ? static_cast<double>(r.triesTotal) / r.seeds : 0,
                                                     -r.hpLeftMedian};
            if (hardness > hardest) hardest = hardness, level.hardestSubLevel = r.subLevel;
        }
        level.firstTryWinRate = seeds ? static_cast<double>(firstTryWins) / seeds : 0;
        level.hpLeftMedian = Median(hp);
        out.push_back(level);
    }
    return out;
}

BalanceReport::Summary BalanceReport::Summarize() const {
    Summary s{Count(), {}, {}};
    s.rows = RowsOf(s.tally);
    s.levels = LevelRowsOf(s.tally, s.rows);
    return s;
}

std::vector<BalanceReport::SubLevelRow> BalanceReport::Rows() const { return Summarize().rows; }

std::vector<BalanceReport::LevelRow> BalanceReport::LevelRows() const { return Summarize().levels; }

std::vector<std::string> BalanceReport::Targets() const { return TargetsOf(Summarize()); }

std::vector<std::string> BalanceReport::TargetsOf(const Summary& summary) {
    auto line = [](bool met, const std::string& what, const std::string& figures) {
        return std::string(met ? "met" : "not met") + ": " + what + " (" + figures + ")";
    };
    std::vector<std::string> out;
    const std::vector<SubLevelRow>& rows = summary.rows;
    const std::vector<LevelRow>& levels = summary.levels;
    if (rows.empty()) return out;

    const auto worst = std::max_element(rows.begin(), rows.end(), [](const SubLevelRow& a, const SubLevelRow& b) {
        return a.triesWorst < b.triesWorst;
    });
    const bool allWon = std::all_of(rows.begin(), rows.end(), [](const SubLevelRow& r) { return r.seedsWon == r.seeds; });
    out.push_back(line(allWon && worst->triesWorst <= kMostTries,
                       "every sub-level won by every seed within " + std::to_string(kMostTries) + " tries",
                       "worst " + Fixed(worst->triesWorst, 0) + " at " + std::to_string(worst->level) + "-" +
                           std::to_string(worst->subLevel)));

    const LevelRow& first = levels.front();
    const LevelRow& last = levels.back();
    out.push_back(line(first.level == 1 && last.level == 8 && first.firstTryWinRate >= kFirstLevelFirstTry &&
                           last.firstTryWinRate >= kLastLevelFirstTryLow && last.firstTryWinRate <= kLastLevelFirstTryHigh,
                       "first-try wins fall from about 100 % in level 1 to 40–70 % in level 8",
                       "level " + std::to_string(first.level) + ": " + Fixed(100 * first.firstTryWinRate, 0) +
                           " %, level " + std::to_string(last.level) + ": " + Fixed(100 * last.firstTryWinRate, 0) + " %"));

    const Tally& t = summary.tally;
    const auto [shortest, longest] = std::minmax_element(t.winSeconds.begin(), t.winSeconds.end());
    const bool lengthsMet = !t.winSeconds.empty() && *shortest >= kShortestBattle && *longest <= kLongestBattle;
    out.push_back(line(lengthsMet, "every won battle lasts 60 to 240 s",
                       t.winSeconds.empty() ? "no battle won"
                                            : Fixed(*shortest, 0) + " to " + Fixed(*longest, 0) + " s"));

    std::string rises, notBoss;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i > 0 && levels[i].hpLeftMedian >= levels[i - 1].hpLeftMedian)
            rises += (rises.empty() ? "" : ", ") + std::to_string(levels[i].level);
        if (levels[i].hardestSubLevel != 3)
            notBoss += (notBoss.empty() ? "" : ", ") + std::to_string(levels[i].level) + "-" +
                       std::to_string(levels[i].hardestSubLevel);
    }
    out.push_back(line(rises.empty(), "the median health left at a win falls from level to level",
                       rises.empty() ? "it falls at every level" : "it does not fall at level " + rises));
    out.push_back(line(notBoss.empty(), "each level's boss sub-level (the third) is its hardest",
                       notBoss.empty() ? "the third is hardest at every level" : "harder: " + notBoss));
    return out;
}

std::string BalanceReport::Markdown() const {
    const Summary summary = Summarize();
    std::ostringstream md;
    md << "| sub-level | seeds won | tries to win: median | worst | first-try wins | battle s: median | health left: median"
          " | gold a battle: median | upgrades 11–16 at the win |\n";
    md << "|---|---|---|---|---|---|---|---|---|\n";
    int battles = 0;
    double seconds = 0;
    for (const auto& seed : seeds_)
        for (const BattleRecord& b : seed) ++battles, seconds += b.seconds;
    for (const SubLevelRow& r : summary.rows)
        md << "| " << r.level << "-" << r.subLevel << " | " << r.seedsWon << "/" << r.seeds << " | "
           << Fixed(r.triesMedian, 1) << " | " << Fixed(r.triesWorst, 0) << " | "
           << Fixed(100 * r.firstTryWinRate, 0) << " % | " << Fixed(r.secondsMedian, 0) << " | "
           << Fixed(r.hpLeftMedian, 0) << " | " << Fixed(r.goldMedian, 0) << " | " << Levels(r.upgradesMedian) << " |\n";
    md << "\n| level | first-try wins | tries to win: worst | health left at a win: median | hardest sub-level |\n";
    md << "|---|---|---|---|---|\n";
    for (const LevelRow& l : summary.levels)
        md << "| " << l.level << " | " << Fixed(100 * l.firstTryWinRate, 0) << " % | " << Fixed(l.triesWorst, 0) << " | "
           << Fixed(l.hpLeftMedian, 0) << " | " << l.level << "-" << l.hardestSubLevel << " |\n";
    const double n = seeds_.empty() ? 1 : static_cast<double>(seeds_.size());
    md << "\nCampaign, on average over " << seeds_.size() << " seeds: " << Fixed(battles / n, 1) << " battles, "
       << Fixed(seconds / n / 60, 1) << " minutes of play.\n";
    md << "\nTargets:\n";
    for (const std::string& target : TargetsOf(summary)) md << "- " << target << "\n";
    return md.str();
}

std::string BalanceReport::Csv() const {
    std::ostringstream csv;
    csv << "level,sublevel,seeds,seeds_won,tries_median,tries_worst,first_try_win_rate,seconds_median,hp_left_median,"
           "gold_median,upgrades\n";
    for (const SubLevelRow& r : Rows())
        csv << r.level << "," << r.subLevel << "," << r.seeds << "," << r.seedsWon << "," << Fixed(r.triesMedian, 1)
            << "," << Fixed(r.triesWorst, 0) << "," << Fixed(r.firstTryWinRate, 3) << "," << Fixed(r.secondsMedian, 1)
            << "," << Fixed(r.hpLeftMedian, 1) << "," << Fixed(r.goldMedian, 0) << ",\"" << Levels(r.upgradesMedian)
            << "\"\n";
    return csv.str();
}

// 24 columns, one a sub-level: a bar of the first-try win rate (0 … 100 %, green)
// and a dot for the median length of a won battle (0 … 300 s, orange). The band
// 60 … 240 s is shaded; thin lines mark 25, 50 and 75 % and the levels' borders.
bool BalanceReport::Chart(const std::string& path) const {
    constexpr int kColumns = 24, kWidth = 1000, kHeight = 420, kLeft = 40, kBottom = 380, kTop = 30;
    constexpr float kColumnWidth = static_cast<float>(kWidth - 2 * kLeft) / kColumns;
    constexpr float kPlotHeight = kBottom - kTop;
    Texture picture(kWidth, kHeight, Color::Rgb(0x1c2630));
    {
        Painter p(picture);
        auto yOfSeconds = [](double s) { return kBottom - static_cast<float>(std::min(s, 300.0) / 300.0) * kPlotHeight; };
        p.RoundedRect({static_cast<float>(kLeft), yOfSeconds(240), kWidth - 2.f * kLeft, yOfSeconds(60) - yOfSeconds(240)},
                      0, Color(1, 0.6f, 0.2f, 0.12f));
        for (const float share : {0.25f, 0.5f, 0.75f, 1.f})
            p.Line({static_cast<float>(kLeft), kBottom - share * kPlotHeight},
                   {static_cast<float>(kWidth - kLeft), kBottom - share * kPlotHeight}, 1, Color(1, 1, 1, 0.2f));
        for (int level = 0; level <= kColumns / 3; ++level) {
            const float x = kLeft + level * 3 * kColumnWidth;
            p.Line({x, static_cast<float>(kTop)}, {x, static_cast<float>(kBottom)}, 2, Color(1, 1, 1, 0.35f));
        }
        for (const SubLevelRow& r : Rows()) {
            const int column = (r.level - 1) * 3 + (r.subLevel - 1);
            if (column < 0 || column >= kColumns) continue;
            const float x = kLeft + column * kColumnWidth;
            const float top = kBottom - static_cast<float>(r.firstTryWinRate) * kPlotHeight;
            p.RoundedRect({x + 6, top, kColumnWidth - 12, kBottom - top}, 3, Color::Rgb(0x6fcf6a), Color::Rgb(0x3f8f3c));
            if (r.seedsWon > 0) p.Circle({x + kColumnWidth / 2, yOfSeconds(r.secondsMedian)}, 7, Color::Rgb(0xffa640));
        }
        p.Line({static_cast<float>(kLeft), static_cast<float>(kBottom)},
               {static_cast<float>(kWidth - kLeft), static_cast<float>(kBottom)}, 2, Color::White());
    }
    return OffscreenCanvas::SavePng(picture, path);
}

std::vector<BattleRecord> BalanceReport::ReadRuns(const std::string& text) {
    std::vector<BattleRecord> battles;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        BattleRecord b;
        int won = 0;
        const int read = std::sscanf(line.c_str(), "%d,%d,%d,%d,%lf,%f,%d,%d,%d,%d,%d,%d,%d", &b.level, &b.subLevel,
                                     &b.attempt, &won, &b.seconds, &b.hpLeft, &b.gold, &b.upgrades[0], &b.upgrades[1],
                                     &b.upgrades[2], &b.upgrades[3], &b.upgrades[4], &b.upgrades[5]);
        if (read != 13) continue;
        b.won = won != 0;
        battles.push_back(b);
    }
    return battles;
}

}  // namespace tw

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

void BalanceReport::AddSeed(std::vector<BattleRecord> battles) { seeds_.push_back(std::move(battles)); }

std::vector<BalanceReport::SubLevelRow> BalanceReport::Rows() const {
    std::map<std::pair<int, int>, SubLevelRow> rows;
    std::map<std::pair<int, int>, std::vector<double>> tries, seconds, hp, gold;
    std::map<std::pair<int, int>, std::array<std::vector<double>, 6>> upgrades;
    std::map<std::pair<int, int>, int> firstTryWins;
    for (const auto& battles : seeds_) {
        std::map<std::pair<int, int>, int> triesOfSeed;
        std::map<std::pair<int, int>, bool> wonOfSeed;
        for (const BattleRecord& b : battles) {
            const auto key = std::make_pair(b.level, b.subLevel);
            gold[key].push_back(b.gold);
            if (wonOfSeed[key]) continue;
            ++triesOfSeed[key];
            if (!b.won) continue;
            wonOfSeed[key] = true;
            if (triesOfSeed[key] == 1) ++firstTryWins[key];
            tries[key].push_back(triesOfSeed[key]);
            seconds[key].push_back(b.seconds);
            hp[key].push_back(b.hpLeft);
            for (std::size_t i = 0; i < 6; ++i) upgrades[key][i].push_back(b.upgrades[i]);
        }
        for (const auto& [key, count] : triesOfSeed) {
            SubLevelRow& row = rows[key];
            row.level = key.first;
            row.subLevel = key.second;
            ++row.seeds;
            if (wonOfSeed[key]) ++row.seedsWon;
            else tries[key].push_back(count);  // never won: its tries so far count as the worst
        }
    }
    std::vector<SubLevelRow> out;
    for (auto& [key, row] : rows) {
        row.triesMedian = Median(tries[key]);
        row.triesWorst = tries[key].empty() ? 0 : *std::max_element(tries[key].begin(), tries[key].end());
        row.firstTryWinRate = row.seeds ? static_cast<double>(firstTryWins[key]) / row.seeds : 0;
        row.secondsMedian = Median(seconds[key]);
        row.hpLeftMedian = Median(hp[key]);
        row.goldMedian = Median(gold[key]);
        for (std::size_t i = 0; i < 6; ++i) row.upgradesMedian[i] = static_cast<int>(Median(upgrades[key][i]));
        out.push_back(row);
    }
    return out;
}

std::string BalanceReport::Markdown() const {
    std::ostringstream md;
    md << "| sub-level | seeds won | tries to win: median | worst | first-try wins | battle s: median | health left: median"
          " | gold a battle: median | upgrades 11–16 at the win |\n";
    md << "|---|---|---|---|---|---|---|---|---|\n";
    int battles = 0;
    double seconds = 0;
    for (const auto& seed : seeds_)
        for (const BattleRecord& b : seed) ++battles, seconds += b.seconds;
    for (const SubLevelRow& r : Rows())
        md << "| " << r.level << "-" << r.subLevel << " | " << r.seedsWon << "/" << r.seeds << " | "
           << Fixed(r.triesMedian, 1) << " | " << Fixed(r.triesWorst, 0) << " | "
           << Fixed(100 * r.firstTryWinRate, 0) << " % | " << Fixed(r.secondsMedian, 0) << " | "
           << Fixed(r.hpLeftMedian, 0) << " | " << Fixed(r.goldMedian, 0) << " | " << Levels(r.upgradesMedian) << " |\n";
    const double n = seeds_.empty() ? 1 : static_cast<double>(seeds_.size());
    md << "\nCampaign, on average over " << seeds_.size() << " seeds: " << Fixed(battles / n, 1) << " battles, "
       << Fixed(seconds / n / 60, 1) << " minutes of play.\n";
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

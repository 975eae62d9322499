#include "flow/DailyReward.h"

#include <string>

#include "data/MoneyPropConfig.h"
#include "data/UserData.h"
#include "flow/GetReward.h"
#include "flow/UIManager.h"
#include "platform/core/Log.h"
#include "platform/time/Calendar.h"
#include "shared/SaveGate.h"

namespace tw {

const std::array<DailyReward::Gift, DailyReward::kCycleDays> DailyReward::kCycle = {{
    {0, 150, 0, 0},
    {1, 0, MoneyPropConfig::FixBox, 2},
    {2, 400, 0, 0},
}};

std::optional<DailyReward::Gift> DailyReward::Claim(LogInMarks& marks, int today) {
    if (today <= marks.preDay) return std::nullopt;
    if (marks.preDay < 0) {
        // The install day: the player has not come back yet. The cycle starts tomorrow.
        marks.preDay = today;
        marks.dayLogIndex = kCycleDays - 1;
        return std::nullopt;
    }
    const bool goesOn = today == marks.preDay + 1 && marks.dayLogIndex >= 0 && marks.dayLogIndex < kCycleDays - 1;
    const int day = goesOn ? marks.dayLogIndex + 1 : 0;
    if (day == 0) marks.firstDayLogIn.fill(0);
    marks.firstDayLogIn[static_cast<std::size_t>(day)] = 1;
    marks.dayLogIndex = day;
    marks.preDay = today;
    return kCycle[static_cast<std::size_t>(day)];
}

namespace {

LogInMarks MarksOf() { return {UIManager::firstDayLogIn, UIManager::preDay, UIManager::dayLogIndex}; }

void Keep(const LogInMarks& marks) {
    UIManager::firstDayLogIn = marks.firstDayLogIn;
    UIManager::preDay = marks.preDay;
    UIManager::dayLogIndex = marks.dayLogIndex;
}

std::string DayOfCycle(int day) {
    return "Daily reward, day " + std::to_string(day + 1) + " of " + std::to_string(DailyReward::kCycleDays);
}

}  // namespace

void DailyReward::OfferToday() {
    if (!SaveGate::saveFileReady) return;
    LogInMarks marks = MarksOf();
    const int before = marks.preDay;
    const std::optional<Gift> gift = Claim(marks, Calendar::Today());
    if (!gift) {
        // The install day is kept as soon as it is seen, so a later start counts from it.
        if (marks.preDay != before) {
            Keep(marks);
            UIManager::SaveAll();
        }
        return;
    }
    Keep(marks);
    UserData& user = UserData::Instance();
    if (gift->gold > 0) user.AddGold(gift->gold);
    if (gift->props > 0) user.AddUserProp(gift->propId, gift->props);
    // Kept at once: a game closed right after the gift neither loses it nor gets it again.
    UIManager::SaveAll();
    Log::Info(DayOfCycle(gift->cycleDay) + " given");
    if (gift->gold > 0)
        GetReward::Open(gift->gold, "coin", "reward.daily_gold",
                        {std::to_string(gift->cycleDay + 1), std::to_string(kCycleDays), std::to_string(user.player_gold_num)});
    else
        GetReward::Open(gift->props, "icon_fixbox", "reward.daily_props",
                        {std::to_string(gift->cycleDay + 1), std::to_string(kCycleDays)});
}

}  // namespace tw

/*
 * Runs the level selection screen: it works out the next battle from the player's progress, opens
 * on the page holding it and lays out the sub-level cells over two sliding pages. A click arrives
 * by button name; a sub-level button's name and its parent's name give the battle, which is
 * entered only if the player has reached it and the start-up has finished. The choice travels to
 * the battle through the shared level state, filled in before the loading screen is shown.
 */
#include "flow/GameLevelQuarn.h"

#include <charconv>
#include <string_view>

#include "bridges/AdBridge.h"
#include "data/UserData.h"
#include "flow/ButtonName.h"
#include "flow/LevelCell.h"
#include "flow/UIManager.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "shared/SharedState.h"

namespace tw {

namespace {

// The number after `prefix` at the start of `name`, if the whole rest is one.
bool NumberAfter(std::string_view name, std::string_view prefix, int& out) {
    // `substr` clamps to the name's length, so a name shorter than the prefix simply compares
    // unequal.
    if (name.substr(0, prefix.size()) != prefix) return false;
    const std::string_view digits = name.substr(prefix.size());
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    // Both tests are needed: "SubLevel_" has no digits and fails the first, "SubLevel_3b" stops
    // before the end and fails the second. The latter has already written 3 to `out`, so callers
    // must check the result before using it.
    return result.ec == std::errc{} && result.ptr == digits.data() + digits.size();
}

// A static object, because the shared state keeps a pointer to it after the call. It stands for
// "no battle chosen yet", so that pointer is never null while the player is choosing.
const SubLevelInfo& Placeholder() {
    static const SubLevelInfo empty{};
    return empty;
}

}  // namespace

void GameLevelQuarn::OnFirstFrame() {
    UserData& user = UserData::Instance();
    user.player_attribute.RefreshAttributes();
    shared.level.current_sub_level_info = &Placeholder();
    const auto next = LevelConfig::Instance().getNextLevelAndSubLevelId(user.max_passed_level_id, user.max_passed_sub_level_id);
    // The next ids must be stored before FreshLevelContent, which reads them to choose the opening
    // page.
    shared.level.next_level_id = next.next_level_id;
    shared.level.next_sub_level_id = next.next_sub_level_id;
    shared.level.current_level_id = shared.level.next_level_id;
    shared.level.current_sub_level_id = shared.level.next_sub_level_id;
    FreshLevelContent();
    ShowWhyAllIsLocked();
}

// An empty reason means that some battle can be opened, so the notice is hidden; otherwise the
// reason goes to the log and the notice is shown.
void GameLevelQuarn::ShowWhyAllIsLocked() {
    const UserData& user = UserData::Instance();
    const std::string why = LevelConfig::Instance().WhyNoBattleOpens(user.max_passed_level_id, user.max_passed_sub_level_id, kCells);
    if (!why.empty()) Log::Error(why);
    if (SceneObject* notice = lockedNotice.get()) notice->SetActive(!why.empty());
}

void GameLevelQuarn::OnFrame() {
    if (UIManager::TakeBackKey(owner())) Close();
}

bool GameLevelQuarn::isSubLevelOpenForUser(std::int32_t level_id, std::int32_t sub_level_id) {
    const UserData& user = UserData::Instance();
    const bool reached = LevelConfig::Instance().IsReached(user.max_passed_level_id, user.max_passed_sub_level_id,
                                                           level_id, sub_level_id);
    // Past the table's last sub-level there is no battle to open.
    return reached && LevelConfig::Instance().getSubLevel(level_id, sub_level_id);
}

void GameLevelQuarn::EnterSubLevel(std::int32_t level_id, std::int32_t sub_level_id) {
    if (!isSubLevelOpenForUser(level_id, sub_level_id)) return;
    if (!UIManager::startupFinished) {
        Log::Error("no battle can start: the game's start-up stopped before it finished");
        return;
    }
    // The shared choice is complete before the loading screen is asked for, and this screen's own
    // object goes last.
    shared.level.current_level_id = level_id;
    shared.level.current_sub_level_id = sub_level_id;
    shared.level.current_sub_level_info = LevelConfig::Instance().getSubLevel(level_id, sub_level_id);
    if (UIManager* manager = UIManager::UIManagerScript) manager->ShowLoading();
    world().Destroy(owner());
}

void GameLevelQuarn::PlaceContent(float x) {
    if (LevelContent) LevelContent->transform().SetLocalPosition({x, kPageY, 0});
}

void GameLevelQuarn::FreshLevelContent() {
    // The screen opens on the page holding the next battle to play.
    isLeft_ = CellOf(shared.level.next_level_id, shared.level.next_sub_level_id) <= kCellsPerPage;
    PlaceContent(isLeft_ ? kFirstPageX : kSecondPageX);
    if (LeftBtn) LeftBtn->SetActive(!isLeft_);
    if (RightBtn) RightBtn->SetActive(isLeft_);
    if (!isInit_) MakeCells();
}

void GameLevelQuarn::MakeCells() {
    if (!LevelContent) return;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 6; ++c) {
            // Cells are numbered row by row: rows 0 and 1 hold 1 to 12, the first page, and row 2
            // begins the second page with 13. On the first page the columns run from x = 75 to 75
            // + 160 * 5 = 875.
            const int n = 6 * r + c + 1;
            // The second page's first column stands 1190 units on, the distance the slide
            // moves, so both pages stop in the same place in view.
            const float x = (r < 2 ? 75.f : 75.f + (kFirstPageX - kSecondPageX)) + 160.f * c;
            // Rows 2 and 3 reuse the heights of rows 0 and 1, since they sit beside them on the
            // other page, not below.
            const float y = r % 2 == 0 ? -75.f : -235.f;
            SceneObject* cell = world().MakeCopy(levelTemplate, LevelContent.get());
            if (!cell) return;
            cell->transform().SetLocalRotation(Quat::Identity());
            cell->transform().SetLocalScale(Vec3::One());
            cell->transform().SetLocalPosition({x, y, 0});
            if (LevelCell* levelCell = cell->FindComponent<LevelCell>()) levelCell->SetLevelId(n, this);
        }
    }
    // Set only once the whole grid exists; from then on a refresh moves the page without making
    // cells again.
    isInit_ = true;
}

void GameLevelQuarn::MoveRight() {
    if (isLeft_) StartSequence(SlideToSecondPage());
}

void GameLevelQuarn::MoveLeft() {
    if (!isLeft_) StartSequence(SlideToFirstPage());
}

// Not a coroutine itself: the arrows and `isLeft_` change as soon as it is called, and only the
// sliding is spread over frames. A second MoveRight during the slide is therefore refused.
Sequence GameLevelQuarn::SlideToSecondPage() {
    if (LeftBtn) LeftBtn->SetActive(true);
    if (RightBtn) RightBtn->SetActive(false);
    isLeft_ = false;
    return Slide(kFirstPageX, kSecondPageX);
}

Sequence GameLevelQuarn::SlideToFirstPage() {
    if (LeftBtn) LeftBtn->SetActive(false);
    if (RightBtn) RightBtn->SetActive(true);
    isLeft_ = true;
    return Slide(kSecondPageX, kFirstPageX);
}

// The step is fixed for each frame, so the slide's length in time follows the frame rate.
Sequence GameLevelQuarn::Slide(float from, float to) {
    // One step a frame, so the last moving frame may pass the page by up to a step before it settles.
    const float step = to < from ? -kSlideStep : kSlideStep;
    float v = from + step;
    PlaceContent(v);
    for (;;) {
        co_await NextFrame{};
        // The comparison follows the direction of travel and includes equality: a position exactly
        // on the page still moves one step further before the other branch settles it on `to`.
        if (step < 0 ? v >= to : v <= to) {
            v += step;
            PlaceContent(v);
        } else {
            PlaceContent(to);
            co_await NextFrame{};
            co_return;
        }
    }
}

void GameLevelQuarn::Close() {
    world().Destroy(owner());
    if (UIManager* manager = UIManager::UIManagerScript) {
        manager->ShowBackGround();
        manager->ShowGameMenu();
    }
}

// Unlike Close, opening a shop does not destroy this screen's object.
void GameLevelQuarn::GoldShop() {
    if (UIManager* manager = UIManager::UIManagerScript) {
        manager->ShowBackGround();
        manager->ShowGoldShop();
    }
}

void GameLevelQuarn::MoneyShop() {
    if (UIManager* manager = UIManager::UIManagerScript) {
        manager->ShowBackGround();
        manager->ShowMoneyShop();
    }
}

void GameLevelQuarn::GetVideoReward() {
    if (AdBridge* bridge = AdBridge::Instance.get()) bridge->showRewardVideo();
}

void GameLevelQuarn::ButtonMessage(SceneObject& obj) {
    const std::string& name = obj.name();
    if (name == ButtonName::Close) Close();
    else if (name == ButtonName::GoldShop) GoldShop();
    else if (name == ButtonName::MoneyShop) MoneyShop();
    else if (name.rfind("SubLevel_", 0) == 0) EnterNamedSubLevel(obj);
}

// The button carries the sub-level and its parent the level: "SubLevel_3" under "Level_2" enters
// level 2, sub-level 3.
void GameLevelQuarn::EnterNamedSubLevel(const SceneObject& obj) {
    int s = 0, l = 0;
    const SceneObject* parent = obj.parent();
    // A badly named button is a template fault: it does nothing rather than enter a wrong sub-level.
    if (!NumberAfter(obj.name(), "SubLevel_", s) || !parent || !NumberAfter(parent->name(), "Level_", l)) return;
    EnterSubLevel(l, s);
    // A running index from 0 that counts three sub-levels to a level: level 1, sub-level 1 gives 3
    // + 1 - 4 = 0, and level 2, sub-level 3 gives 6 + 3 - 4 = 5.
    shared.level.curlevel = 3 * l + s - 4;
}

}  // namespace tw

#pragma once
// Level selection: 24 numbered cells on two pages of twelve, locks on the
// sub-levels not yet open, page slides, and the start of a chosen sub-level
// through the loading screen. It writes the sub-level in play (shared.level).

#include <cstdint>
#include <string>

#include "data/LevelConfig.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/ui/ButtonMessageHandler.h"

namespace tw {

class GameLevelQuarn : public Component, public ButtonMessageHandler {
public:
    static constexpr int kCells = 24;
    static constexpr int kCellsPerPage = 12;
    static constexpr float kFirstPageX = -500, kSecondPageX = -1690, kPageY = 150, kSlideStep = 47.6f;

    Ref<SceneObject> LevelContent, LeftBtn, RightBtn;
    // Shown when the tables leave no battle to open: it says why every cell is locked.
    Ref<SceneObject> lockedNotice;
    Template levelTemplate;

    void OnFirstFrame() override;
    void OnFrame() override;

    static bool isSubLevelOpenForUser(std::int32_t level_id, std::int32_t sub_level_id);
    void EnterSubLevel(std::int32_t level_id, std::int32_t sub_level_id);
    void FreshLevelContent();
    void RefreshLevelInfo() { FreshLevelContent(); }
    void MoveLeft();
    void MoveRight();
    void Close();
    void GoldShop();
    void MoneyShop();
    void GetVideoReward();
    void ButtonMessage(SceneObject& obj) override;

    bool IsLeft() const { return isLeft_; }
    // Level and sub-level of cell n (1 … 24).
    static std::int32_t LevelOfCell(int n) { return (n - 1) / 3 + 1; }
    static std::int32_t SubLevelOfCell(int n) { return (n - 1) % 3 + 1; }
    // The cell of a level's sub-level.
    static std::int32_t CellOf(int level, int sub) { return (level - 1) * 3 + sub; }
    // What a player calls the battle of cell n: its level and sub-level, "2-1".
    static std::string BattleName(int n) { return std::to_string(LevelOfCell(n)) + "-" + std::to_string(SubLevelOfCell(n)); }

private:
    void PlaceContent(float x);
    void ShowWhyAllIsLocked();
    void MakeCells();
    void EnterNamedSubLevel(const SceneObject& obj);
    Sequence SlideToSecondPage();
    Sequence SlideToFirstPage();
    Sequence Slide(float from, float to);

    bool isInit_ = false;
    bool isLeft_ = true;
};

}  // namespace tw

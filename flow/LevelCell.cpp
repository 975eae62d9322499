#include "flow/LevelCell.h"

#include <string>

#include "flow/GameLevelQuarn.h"
#include "platform/ui/Label.h"

namespace tw {

void LevelCell::SetLevelId(int val, GameLevelQuarn* game) {
    gamelevel_ = Ref<GameLevelQuarn>(game);
    levelId_ = val;
    owner().SetName("Cell" + std::to_string(val));  // scripts and tests address cells by number
    FreshUI();
}

void LevelCell::FreshUI() {
    if (Label* label = Level.get()) label->SetText(GameLevelQuarn::BattleName(levelId_));
    if (gamelevel_ && locked) {
        const bool open = GameLevelQuarn::isSubLevelOpenForUser(GameLevelQuarn::LevelOfCell(levelId_),
                                                                GameLevelQuarn::SubLevelOfCell(levelId_));
        locked->SetActive(!open);
    }
}

void LevelCell::InGame() {
    GameLevelQuarn* game = gamelevel_.get();
    if (!game) return;
    game->EnterSubLevel(GameLevelQuarn::LevelOfCell(levelId_), GameLevelQuarn::SubLevelOfCell(levelId_));
    GameLevelQuarn::curlevel = levelId_ - 1;
}

}  // namespace tw

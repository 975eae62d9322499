/*
 * Turns a cell number into a battle's level and sub-level and dresses the cell as locked, next or
 * passed. SetLevelId supplies the number and the selection screen; FreshUI redraws from them there
 * and at each activation, and InGame hands the click back to that screen.
 */
#include "flow/LevelCell.h"

#include <string>

#include "data/UserData.h"
#include "flow/GameLevelQuarn.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shared/SharedState.h"

namespace tw {

void LevelCell::SetLevelId(int val, GameLevelQuarn* game) {
    gamelevel_ = Ref<GameLevelQuarn>(game);
    levelId_ = val;
    owner().SetName("Cell" + std::to_string(val));  // scripts and tests address cells by number
    FreshUI();
}

void LevelCell::FreshUI() {
    if (Label* label = Level.get()) label->SetText(GameLevelQuarn::BattleName(levelId_));
    // An activation can come before SetLevelId; without the selection screen only the name is set.
    if (!gamelevel_) return;
    const int level = GameLevelQuarn::LevelOfCell(levelId_), sub = GameLevelQuarn::SubLevelOfCell(levelId_);
    const bool open = GameLevelQuarn::isSubLevelOpenForUser(level, sub);
    const bool next = level == shared.level.next_level_id && sub == shared.level.next_sub_level_id;
    // The next battle is open but not yet won, so it counts no stars and hides them below.
    const int earned = open && !next ? UserData::Instance().StarsOf(level, sub) : 0;
    if (locked) locked->SetActive(!open);
    if (Label* label = Level.get()) label->owner().SetActive(open);
    if (Sprite* cell = face.get()) cell->spriteName = next ? nextFaceSprite : faceSprite;
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (Sprite* star = stars[i].get()) {
            star->owner().SetActive(open && !next);
            // With 2 earned, stars 0 and 1 are white and star 2 takes the dark colour.
            star->color = static_cast<int>(i) < earned ? Color::White() : kUnearnedStar;
        }
}

void LevelCell::InGame() {
    GameLevelQuarn* game = gamelevel_.get();
    if (!game) return;
    game->EnterSubLevel(GameLevelQuarn::LevelOfCell(levelId_), GameLevelQuarn::SubLevelOfCell(levelId_));
    // curlevel counts from 0 and cells from 1: cell 7 sets 6.
    shared.level.curlevel = levelId_ - 1;
}

}  // namespace tw

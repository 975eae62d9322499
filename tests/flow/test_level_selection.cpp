/*
 * Opens level selection over chosen progress and checks which cells are open, how they look, how
 * the two pages slide and how a cell leads through loading into the battle view. The fixture
 * builds a bare screen with the parts wired by hand; each test sets the passed sub-level, opens
 * the screen through the manager and then reads the cells or calls the screen directly. Progress
 * has to be set before the screen is shown, because showing it is what fills the cells. Positions
 * in the cell list count from 0, while levels and sub-levels count from 1.
 */
#include "flow/GameLevelQuarn.h"
#include "flow/LevelCell.h"
#include "flow/Loading.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shared/SharedState.h"
#include "tests/support/FlowFixture.h"

namespace tw {
namespace {

class LevelSelectionTest : public test::FlowFixture {
protected:
    void StartWithLevelScreen() {
        // Two templates are given, for level selection and for loading, so a test can follow a
        // cell from one screen to the other.
        StartManager([](UIManager& m) {
            m.GameLevelTemplate = Template("levels", [](SceneObject& root) {
                World& w = root.world();
                GameLevelQuarn& screen = root.Attach<GameLevelQuarn>();
                screen.LevelContent = Ref<SceneObject>(w.CreateObject("LevelContent", &root));
                screen.LeftBtn = Ref<SceneObject>(w.CreateObject("LeftBtn", &root));
                screen.RightBtn = Ref<SceneObject>(w.CreateObject("RightBtn", &root));
                screen.levelTemplate = Template("cell", [](SceneObject& cellRoot) {
                    LevelCell& cell = cellRoot.Attach<LevelCell>();
                    cell.locked = Ref<SceneObject>(cellRoot.world().CreateObject("locked", &cellRoot));
                    cell.Level = Ref<Label>(cellRoot.world().CreateObject("Level", &cellRoot).Attach<Label>());
                    cell.face = Ref<Sprite>(cellRoot.Attach<Sprite>());
                    cell.faceSprite = "cell";
                    cell.nextFaceSprite = "next";
                    // Taken by reference, so that each new star is stored in the cell itself and
                    // not in a copy.
                    for (Ref<Sprite>& star : cell.stars)
                        star = Ref<Sprite>(cellRoot.world().CreateObject("star", &cellRoot).Attach<Sprite>());
                });
            });
            m.loadingTemplate = test::ScreenTemplate<Loading>("loading");
        });
    }
    void PassUpTo(int level, int subLevel) {
        UserData::Instance().max_passed_level_id = level;
        UserData::Instance().max_passed_sub_level_id = subLevel;
    }
    GameLevelQuarn& OpenScreen() {
        manager->ShowGameLevelQuarn();
        Frame();
        return *manager->gameLevel->FindComponent<GameLevelQuarn>();
    }
    // The tests use a cell's place in this list as its sub-level index, so the order matters:
    // cells[7] is 3-2.
    std::vector<LevelCell*> Cells() {
        std::vector<LevelCell*> cells;
        manager->gameLevel->CollectComponentsBelow(cells);
        return cells;
    }
    int OpenCells() {
        int open = 0;
        // A cell counts as open when its lock is hidden.
        for (LevelCell* c : Cells()) open += c->locked->activeFlag() ? 0 : 1;
        return open;
    }
    float ContentX() { return manager->gameLevel->FindChild("LevelContent")->transform().localPosition().x; }
};

TEST_F(LevelSelectionTest, ProgressOpensTheCellsUpToTheFirstSubLevelNotPassed) {
    struct Case {
        int passedLevel, passedSub, openCells, currentLevel, currentSub;
    };
    // The open cells are those passed plus the next one: 2-2 gives 3 + 2 + 1 = 6. With nothing
    // passed the first is open. After 8-3 there is no 25th cell, so the count stays at 24 while
    // the current level moves on to 9-1.
    const Case cases[] = {{0, 0, 1, 1, 1}, {1, 3, 4, 2, 1}, {2, 2, 6, 2, 3}, {8, 3, 24, 9, 1}};
    StartWithLevelScreen();
    for (const Case& c : cases) {
        PassUpTo(c.passedLevel, c.passedSub);
        // The screen of the previous case goes first, so each case reads its progress into a newly
        // built one.
        if (manager->gameLevel) world.DestroyNow(*manager->gameLevel);
        OpenScreen();
        EXPECT_EQ(OpenCells(), c.openCells) << c.passedLevel << "-" << c.passedSub;
        EXPECT_EQ(shared.level.current_level_id, c.currentLevel);
        EXPECT_EQ(shared.level.current_sub_level_id, c.currentSub);
    }
}

TEST_F(LevelSelectionTest, PassedCellsShowTheirBestStarsTheNextGlowsAndTheScreenOpensOnItsPage) {
    struct Case {
        int passedLevel, passedSub;
        float contentX;
        bool leftArrow;
    };
    // A page holds twelve cells. After 4-2 the next cell is index 11, the last on the first page;
    // after 4-3 it is index 12, the first on the second, so the screen opens there with the left
    // arrow showing.
    const Case cases[] = {{1, 1, GameLevelQuarn::kFirstPageX, false}, {4, 2, GameLevelQuarn::kFirstPageX, false},
                          {4, 3, GameLevelQuarn::kSecondPageX, true}, {8, 3, GameLevelQuarn::kSecondPageX, true}};
    StartWithLevelScreen();
    // Two of three stars on the first sub-level: its second star has to be white and its third
    // unearned in every case below.
    UserData::Instance().RecordStars(1, 1, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.passedLevel << "-" << c.passedSub);
        PassUpTo(c.passedLevel, c.passedSub);
        OpenScreen();
        EXPECT_EQ(ContentX(), c.contentX);
        EXPECT_EQ(manager->gameLevel->FindChild("LeftBtn")->activeFlag(), c.leftArrow);
        const auto cells = Cells();
        const LevelCell& first = *cells[0];
        EXPECT_EQ(first.stars[1]->color, Color::White());
        EXPECT_EQ(first.stars[2]->color, LevelCell::kUnearnedStar);
        // Progress 4-3 gives 3 * 3 + 3 = 12. After 8-3 it gives 24, one past the last cell, so the
        // checks on the next cell are left out.
        const int next = (c.passedLevel - 1) * 3 + c.passedSub;  // index of the next cell
        if (next < GameLevelQuarn::kCells) {
            EXPECT_EQ(cells[static_cast<std::size_t>(next)]->face->spriteName, "next");
            EXPECT_EQ(cells[static_cast<std::size_t>(next - 1)]->face->spriteName, "cell");
            EXPECT_FALSE(cells[static_cast<std::size_t>(next)]->stars[0]->owner().activeFlag());
        }
        if (next + 1 < GameLevelQuarn::kCells) {
            // The cell after the next is still locked and shows no number.
            EXPECT_FALSE(cells[static_cast<std::size_t>(next + 1)]->Level->owner().activeFlag());
        }
        manager->gameLevel->FindComponent<GameLevelQuarn>()->Close();
        Frame();
    }
}

// A table of one level, passed whole: no fourth cell opens onto a battle that is not there.
TEST_F(LevelSelectionTest, NoCellOpensPastTheTablesLastSubLevel) {
    StartWithLevelScreen();
    auto& levels = LevelConfig::Instance().levels;
    // Leaves just level 1 in the table, so the 2-1 that progress 1-3 would open has no data behind
    // it.
    for (int level = 2; level <= 8; ++level) levels.erase(level);
    PassUpTo(1, 3);
    GameLevelQuarn& screen = OpenScreen();
    EXPECT_EQ(OpenCells(), 3);
    // Goes past the cells altogether: the screen itself has to refuse a sub-level the table lacks.
    screen.EnterSubLevel(2, 1);
    Frame();
    EXPECT_EQ(manager->OpenScreens(), "gameMenu,gameLevel") << "no loading screen";
}

TEST_F(LevelSelectionTest, CellsAreNumberedAndPlacedOnTwoPagesThatShowInOnePlace) {
    StartWithLevelScreen();
    OpenScreen();
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 24u);
    EXPECT_EQ(cells[7]->Level->text, "3-2");  // the battle's name, as the HUD, pause and results call it
    // These two count cells from 1, unlike the list above. Cell 8 is cells[7]: (8 - 1) / 3 + 1 = 3
    // and (8 - 1) % 3 + 1 = 2.
    EXPECT_EQ(GameLevelQuarn::LevelOfCell(8), 3);
    EXPECT_EQ(GameLevelQuarn::SubLevelOfCell(8), 2);
    // Either page, slid into view, stands in the same place.
    EXPECT_FLOAT_EQ(cells[12]->transform().localPosition().x + GameLevelQuarn::kSecondPageX,
                    cells[0]->transform().localPosition().x + GameLevelQuarn::kFirstPageX);
    EXPECT_FLOAT_EQ(cells[23]->transform().localPosition().y, -235);
    EXPECT_FLOAT_EQ(ContentX(), -500);
}

TEST_F(LevelSelectionTest, ALockedCellDoesNothingAndAnOpenOneLeadsToLoading) {
    StartWithLevelScreen();
    OpenScreen();
    // Index 5 is 2-3, well past the one cell open on fresh progress.
    Cells()[5]->InGame();
    Frame();
    EXPECT_TRUE(manager->gameLevel);
    EXPECT_FALSE(manager->loading);
    Cells()[0]->InGame();
    Frame();
    EXPECT_FALSE(manager->gameLevel);
    EXPECT_TRUE(manager->loading);
    // The index starts at 0 and the sub-level id at 1, so both describe 1-1.
    EXPECT_EQ(shared.level.curlevel, 0);
    ASSERT_NE(shared.level.current_sub_level_info, nullptr);
    EXPECT_EQ(shared.level.current_sub_level_info->sub_level_id, 1);
    EXPECT_EQ(shared.game.gameState, GameState::SelectLevel);
}

TEST_F(LevelSelectionTest, NoBattleStartsWhenStartUpStoppedPartWay) {
    StartWithLevelScreen();
    OpenScreen();
    // Cleared once the screen is already open, so it is the way into the battle that has to check
    // it.
    UIManager::startupFinished = false;  // as after a broken table
    Cells()[0]->InGame();
    Frame();
    EXPECT_TRUE(manager->gameLevel);
    EXPECT_FALSE(manager->loading);
}

TEST_F(LevelSelectionTest, LoadingShowsTheBattleViewThreeSecondsAfterTheScene) {
    StartWithLevelScreen();
    OpenScreen();
    Cells()[0]->InGame();
    Frame();
    const Loading* loading = manager->loading->FindComponent<Loading>();
    int changes = 0, previous = loading->index();
    // 62 frames are two times 31, enough for exactly two changes.
    for (int f = 0; f < 62; ++f) {
        Frame();
        if (loading->index() != previous) ++changes, previous = loading->index();
    }
    EXPECT_EQ(changes, 2);  // every 31st frame
    // The scene is there before its view: loading goes on covering it while the three seconds run.
    EXPECT_NE(world.Find("GameScene"), nullptr);
    // The wait is bracketed: no view after these 1.8 s, but one after 1.4 s more, and by then the
    // loading screen has gone.
    Seconds(1.8f);
    EXPECT_FALSE(manager->gameScene);
    Seconds(1.4f);
    EXPECT_TRUE(manager->gameScene);
    EXPECT_FALSE(manager->loading);
}

TEST_F(LevelSelectionTest, NamedSubLevelButtonsEnterTheirSubLevel) {
    StartWithLevelScreen();
    PassUpTo(3, 1);
    GameLevelQuarn& screen = OpenScreen();
    // The numbers are read from the names, the level from the parent and the sub-level from the
    // button, so the button must hang below its level. 3-2 gives the index (3 - 1) * 3 + 1 = 7.
    SceneObject& level = world.CreateObject("Level_3", manager->gameLevel.get());
    SceneObject& button = world.CreateObject("SubLevel_2", &level);
    screen.ButtonMessage(button);
    EXPECT_EQ(shared.level.current_level_id, 3);
    EXPECT_EQ(shared.level.current_sub_level_id, 2);
    EXPECT_EQ(shared.level.curlevel, 7);
}

TEST_F(LevelSelectionTest, PagesSlideOncePerRequestAndEndOnTheirPlace) {
    StartWithLevelScreen();
    GameLevelQuarn& screen = OpenScreen();
    screen.MoveLeft();  // already on the first page
    Frame();
    EXPECT_FLOAT_EQ(ContentX(), -500);
    screen.MoveRight();
    // The page and its arrows change with the request, before the slide has moved the content.
    EXPECT_FALSE(screen.IsLeft());
    EXPECT_TRUE(screen.LeftBtn->activeFlag());
    EXPECT_FALSE(screen.RightBtn->activeFlag());
    // The loop waits for exactly -1690, so a slide that stops merely close to its place fails. The
    // limit of 100 keeps such a failure from hanging, and the range allows a frame either way.
    int frames = 0;
    while (ContentX() != -1690 && frames < 100) Frame(), ++frames;
    EXPECT_GE(frames, 25);
    EXPECT_LE(frames, 27);
    // A request for the page already shown must not push the content a further page along.
    screen.MoveRight();  // already there
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(ContentX(), -1690);
    screen.MoveLeft();
    Seconds(1);
    EXPECT_FLOAT_EQ(ContentX(), -500);
}

TEST_F(LevelSelectionTest, ShowingTheScreenAgainMakesNoSecondSetOfCells) {
    StartWithLevelScreen();
    GameLevelQuarn& screen = OpenScreen();
    screen.MoveRight();
    Seconds(1);
    // Shown again and refreshed on top, the screen must still hold 24 cells, and it goes back to
    // the page its progress calls for.
    manager->ShowGameLevelQuarn();
    screen.FreshLevelContent();
    EXPECT_EQ(Cells().size(), 24u);
    EXPECT_FLOAT_EQ(ContentX(), -500);
}

TEST_F(LevelSelectionTest, BackKeyReturnsToTheMainMenu) {
    StartWithLevelScreen();
    OpenScreen();
    // The menu beneath is removed first, so the return cannot rely on one that is still there.
    world.Destroy(*manager->gameMenu);
    Frame();
    Input::FeedBackKey();
    Frame();
    Frame();
    EXPECT_FALSE(manager->gameLevel);
    EXPECT_EQ(shared.game.gameState, GameState::GameMenu);
}

}  // namespace
}  // namespace tw

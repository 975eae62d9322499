#include "content/LevelScreen.h"

#include <algorithm>

#include "content/GoldReadout.h"
#include "content/InterfaceAtlas.h"
#include "content/ScreenDepth.h"
#include "content/UiKit.h"
#include "content/UiStyle.h"
#include "flow/GameLevelQuarn.h"
#include "flow/LevelCell.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"

namespace tw {

namespace {
constexpr float kCellSize = 136;
// The pages are laid out for 1040 units; narrower screens show them smaller.
constexpr float kPagesWidth = 1060;
}  // namespace

Template LevelScreen::LevelTemplate() { return Template("GameLevelQuarn", Build); }
Template LevelScreen::CellTemplate() { return Template("LevelCell", BuildCell); }

void LevelScreen::Build(SceneObject& root) {
    UiKit::ScreenPanel(root, ScreenDepth::kUIParent);
    GameLevelQuarn& screen = root.Attach<GameLevelQuarn>();
    UiKit::Backdrop(root, false);
    const float width = UiKit::ScreenWidth();

    Label& title = UiKit::AddLabel(root, "title", "SELECT LEVEL", {0, 292}, UiStyle::kTitleSize, UiStyle::kText, 3);
    title.edge = TextEdge::Outline;
    UiKit::AddReportingButton(UiKit::Corner(root, "topLeft", MyUIAnchor::Side::TopLeft), "Close", "BACK", {110, -68},
                              {180, 80}, "button_grey", root);

    // The view the pages slide through; only the page in view shows.
    const float scale = std::min(1.f, (width - 160) / kPagesWidth);
    // The cells' own places put the first page 25 units left of centre and the
    // second 10 units right of it; the view is centred between the two.
    SceneObject& view = UiKit::Node(root, "pages", {7.5f * scale, 10});
    view.transform().SetLocalScale({scale, scale, 1});
    UiKit::AddSliced(view, "frame", "panel", {-7.5f, -5}, {1040, 400}, Color(1, 1, 1, 0.92f), 0);
    Panel& clip = UiKit::Node(view, "clip").Attach<Panel>();
    clip.depth = ScreenDepth::kUIParent;
    clip.clipping = true;
    clip.clipCenter = {-7.5f, -5};
    clip.clipSize = {1010, 380};
    SceneObject& content = UiKit::Node(clip.owner(), "LevelContent", {GameLevelQuarn::kFirstPageX, GameLevelQuarn::kPageY});
    screen.LevelContent = Ref<SceneObject>(content);
    screen.levelTemplate = CellTemplate();

    const float arrowX = (kPagesWidth / 2 + 20) * scale;
    Button& left = UiKit::AddButton(root, "LeftBtn", "", {-arrowX, 10}, {84, 104}, "button_orange",
                                    [&screen] { screen.MoveLeft(); });
    UiKit::AddSprite(left.owner(), "arrow", "arrow", {-4, 4}, {40, 50}, Color::White(), 4).transform().SetLocalScale({-1, 1, 1});
    Button& right = UiKit::AddButton(root, "RightBtn", "", {arrowX, 10}, {84, 104}, "button_orange",
                                     [&screen] { screen.MoveRight(); });
    UiKit::AddSprite(right.owner(), "arrow", "arrow", {4, 4}, {40, 50}, Color::White(), 4);
    screen.LeftBtn = Ref<SceneObject>(left.owner());
    screen.RightBtn = Ref<SceneObject>(right.owner());

    BuildBottomBar(root, screen);
}

void LevelScreen::BuildBottomBar(SceneObject& root, GameLevelQuarn& screen) {
    // The purse and the video reward sit in the bottom corners, the shops in the middle.
    constexpr float y = 75;
    SceneObject& left = UiKit::Corner(root, "bottomLeft", MyUIAnchor::Side::BottomLeft);
    SceneObject& middle = UiKit::Corner(root, "bottom", MyUIAnchor::Side::Bottom);
    SceneObject& right = UiKit::Corner(root, "bottomRight", MyUIAnchor::Side::BottomRight);
    Sprite& purse = UiKit::AddSliced(left, "purse", "panel", {135, y}, {210, 84}, Color::White(), 1);
    UiKit::AddSprite(purse.owner(), "coin", "coin", {-64, 0}, {56, 56}, Color::White(), 3);
    UiKit::AddLabel(purse.owner(), "gold", "0", {22, 2}, UiStyle::kHeadingSize, UiStyle::kGold, 3)
        .owner()
        .Attach<GoldReadout>();
    UiKit::AddReportingButton(middle, "GoldShop", "UPGRADES", {-105, y}, {240, 88}, "button_green", root);
    UiKit::AddReportingButton(middle, "MoneyShop", "PROPS", {130, y}, {190, 88}, "button_blue", root);
    Button& video = UiKit::AddButton(right, "GetVideoReward", "+1000", {-130, y}, {200, 88}, "button_orange",
                                     [&screen] { screen.GetVideoReward(); });
    video.owner().FindChild("caption")->transform().SetLocalPosition({22, 3, 0});
    UiKit::AddSprite(video.owner(), "coin", "coin", {-62, 2}, {46, 46}, Color::White(), 4);
}

void LevelScreen::BuildCell(SceneObject& root) {
    LevelCell& cell = root.Attach<LevelCell>();
    Sprite& face = root.Attach<Sprite>(InterfaceAtlas::Get(), "cell", SpriteFit::Sliced);
    face.size = {kCellSize, kCellSize};
    face.depth = 1;
    root.Attach<Button>().onClick = [&cell] { cell.InGame(); };
    Label& number = UiKit::AddLabel(root, "Level", "1", {0, 4}, 60, UiStyle::kText, 3);
    number.edge = TextEdge::Outline;
    cell.Level = Ref<Label>(number);
    SceneObject& locked = UiKit::Node(root, "locked");
    UiKit::AddSliced(locked, "shade", "cell", {}, {kCellSize, kCellSize}, Color(0.36f, 0.4f, 0.46f, 1), 4);
    UiKit::AddSprite(locked, "lock", "lock", {0, 2}, {58, 66}, Color::White(), 5);
    cell.locked = Ref<SceneObject>(locked);
}

}  // namespace tw

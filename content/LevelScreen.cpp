/*
 * Turns an empty root object into the level-selection screen, and another into one level cell,
 * through builders wrapped in templates. The screen builder attaches GameLevelQuarn first, then
 * makes the visible parts and hands it references to those it must reach later: the sliding
 * content, the notice, the arrows and the cell template. The arrows and the video button call that
 * component directly, while the back and shop buttons are only given the root to report to.
 * LevelPagesFit is wired last among the page parts, once the view and both arrows exist.
 */
#include "content/LevelScreen.h"

#include "content/GoldReadout.h"
#include "content/InterfaceAtlas.h"
#include "content/LevelPagesFit.h"
#include "content/ScreenDepth.h"
#include "content/UiKit.h"
#include "content/UiStyle.h"
#include "flow/ButtonName.h"
#include "flow/GameLevelQuarn.h"
#include "flow/LevelCell.h"
#include "flow/VideoOffer.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"

namespace tw {

namespace {
// Shared by a cell's face and its locked shade, so that the shade covers the face exactly.
constexpr float kCellSize = 136;
}  // namespace

Template LevelScreen::LevelTemplate() { return Template("GameLevelQuarn", Build); }
Template LevelScreen::CellTemplate() { return Template("LevelCell", BuildCell); }

void LevelScreen::Build(SceneObject& root) {
    UiKit::ScreenPanel(root, ScreenDepth::kUIParent);
    // The button handlers below hold this component by plain reference, so it has to stay on the
    // root for as long as they can be pressed.
    GameLevelQuarn& screen = root.Attach<GameLevelQuarn>();
    UiKit::Backdrop(root, false);

    Label& title = UiKit::AddLabel(root, "title", TextKey{"levels.title"}, {0, 292}, UiStyle::kTitleSize, UiStyle::kText, 3);
    title.edge = TextEdge::Outline;
    UiKit::AddReportingButton(UiKit::Corner(root, "topLeft", MyUIAnchor::Side::TopLeft), ButtonName::Close, TextKey{"common.back"}, {110, -68},
                              {180, 80}, "button_grey", root);

    // The view the pages slide through; only the page in view shows.
    SceneObject& view = UiKit::Node(root, "pages");
    // Frame and clip share the centre -25. The clip is 30 narrower and 20 lower than the frame,
    // which leaves a border of 15 at the sides and 10 above and below.
    UiKit::AddSliced(view, "frame", "panel", {LevelPagesFit::kPageCentre, -5}, {1040, 400}, Color(1, 1, 1, 0.92f), 0);
    Panel& clip = UiKit::Node(view, "clip").Attach<Panel>();
    clip.depth = ScreenDepth::kUIParent;
    clip.clipping = true;
    clip.clipCenter = {LevelPagesFit::kPageCentre, -5};
    clip.clipSize = {1010, 380};
    // Hangs under the clipping panel and not beside it, so the cells are cut at its edges while
    // the frame stays whole.
    SceneObject& content = UiKit::Node(clip.owner(), "LevelContent", {GameLevelQuarn::kFirstPageX, GameLevelQuarn::kPageY});
    screen.LevelContent = Ref<SceneObject>(content);
    Label& notice = UiKit::AddLabel(root, "lockedNotice", TextKey{"levels.none_open"},
                                    {0, 226}, UiStyle::kBodySize, UiStyle::kGold, 3);
    notice.edge = TextEdge::Outline;
    notice.owner().SetActive(false);
    screen.lockedNotice = Ref<SceneObject>(notice.owner());
    // No cell is made here; the screen component gets the recipe instead.
    screen.levelTemplate = CellTemplate();

    // Both arrows are made without a place of their own, because LevelPagesFit sets it from the
    // screen's width.
    Button& left = UiKit::AddButton(root, "LeftBtn", "", {}, {84, 104}, "button_orange",
                                    [&screen] { screen.MoveLeft(); });
    // The same picture serves both arrows; a scale of -1 in x mirrors it for the left one, and its
    // offset is mirrored too.
    UiKit::AddSprite(left.owner(), "arrow", "arrow", {-4, 4}, {40, 50}, Color::White(), 4).transform().SetLocalScale({-1, 1, 1});
    Button& right = UiKit::AddButton(root, "RightBtn", "", {}, {84, 104}, "button_orange",
                                     [&screen] { screen.MoveRight(); });
    UiKit::AddSprite(right.owner(), "arrow", "arrow", {4, 4}, {40, 50}, Color::White(), 4);
    screen.LeftBtn = Ref<SceneObject>(left.owner());
    screen.RightBtn = Ref<SceneObject>(right.owner());
    LevelPagesFit& fit = root.Attach<LevelPagesFit>();
    fit.pages = Ref<SceneObject>(view);
    fit.leftArrow = Ref<SceneObject>(left.owner());
    fit.rightArrow = Ref<SceneObject>(right.owner());
    // Fit skips references that are still empty, so all three are set before this call. On a
    // screen 1000 wide the scale is (1000 - 200) / 1060, about 0.755, which puts the arrows near
    // 438 either side of the centre. They keep their own size of 84, so they end near 480, inside
    // the half width of 500.
    fit.Fit();

    BuildBottomBar(root, screen);
}

void LevelScreen::BuildBottomBar(SceneObject& root, GameLevelQuarn& screen) {
    // The purse and the video reward sit in the bottom corners, the shops in the middle.
    constexpr float y = 82;  // clear of the frame-rate readout
    SceneObject& left = UiKit::Corner(root, "bottomLeft", MyUIAnchor::Side::BottomLeft);
    SceneObject& middle = UiKit::Corner(root, "bottom", MyUIAnchor::Side::Bottom);
    SceneObject& right = UiKit::Corner(root, "bottomRight", MyUIAnchor::Side::BottomRight);
    Sprite& purse = UiKit::AddSliced(left, "purse", "panel", {135, y}, {210, 84}, Color::White(), 1);
    UiKit::AddSprite(purse.owner(), "coin", "coin", {-64, 0}, {56, 56}, Color::White(), 3);
    // The sum starts right of the coin and is drawn smaller when it would run past the purse.
    Label& gold = UiKit::AddLabel(purse.owner(), "gold", "0", {-28, 2}, UiStyle::kHeadingSize, UiStyle::kGold, 3);
    // Left alignment makes the text begin at -28, 8 past the coin's right edge at -36. With 118 at
    // most it ends at 90, 15 short of the purse's edge at 105.
    gold.alignment = TextAlign::Left;
    gold.maxWidth = 118;
    gold.owner().Attach<GoldReadout>();
    // The two shop buttons differ in width, so their places are uneven: they span -225 to 15 and
    // 35 to 225, a balanced row with a gap of 20.
    UiKit::AddReportingButton(middle, ButtonName::GoldShop, TextKey{"levels.upgrades"}, {-105, y}, {240, 88}, "button_green", root);
    UiKit::AddReportingButton(middle, ButtonName::MoneyShop, TextKey{"hud.props"}, {130, y}, {190, 88}, "button_blue", root);
    Button& video = UiKit::AddButton(right, "GetVideoReward", "+1000", {-130, y}, {200, 88}, "button_orange",
                                     [&screen] { screen.GetVideoReward(); });
    SceneObject* caption = video.owner().FindChild("caption");
    // Moved right of the middle to clear the coin added below, whose right edge is at -62 + 23 =
    // -39.
    caption->transform().SetLocalPosition({22, 3, 0});
    // Right of the coin, whatever the wait it shows ("tomorrow" is the longest).
    caption->FindComponent<Label>()->maxWidth = 110;
    UiKit::AddSprite(video.owner(), "coin", "coin", {-62, 2}, {46, 46}, Color::White(), 4);
    VideoOffer& offer = video.owner().Attach<VideoOffer>();
    offer.caption = Ref<Label>(caption->FindComponent<Label>());
    offer.face = Ref<Sprite>(video.owner().FindComponent<Sprite>());
}

void LevelScreen::BuildCell(SceneObject& root) {
    LevelCell& cell = root.Attach<LevelCell>();
    Sprite& face = root.Attach<Sprite>(InterfaceAtlas::Get(), "cell", SpriteFit::Sliced);
    face.size = {kCellSize, kCellSize};
    face.depth = 1;
    cell.face = Ref<Sprite>(face);
    cell.faceSprite = "cell";
    cell.nextFaceSprite = "button_orange";
    root.Attach<Button>().onClick = [&cell] { cell.InGame(); };
    Label& name = UiKit::AddLabel(root, "Level", "1-1", {0, 16}, 46, UiStyle::kText, 3);
    name.edge = TextEdge::Outline;
    cell.Level = Ref<Label>(name);
    // The stars stand at x -36, 0 and 36, with the middle one 5 lower, so they form a shallow arc
    // under the name.
    for (int i = 0; i < 3; ++i)
        cell.stars[static_cast<std::size_t>(i)] = Ref<Sprite>(UiKit::AddSprite(
            root, "star" + std::to_string(i), "star", {-36.f + 36.f * i, i == 1 ? -36.f : -31.f}, {34, 34}, Color::White(), 3));
    // One node holds shade and lock, so switching it shows or hides both. Their depths of 4 and 5
    // put them over the name and stars at 3.
    SceneObject& locked = UiKit::Node(root, "locked");
    UiKit::AddSliced(locked, "shade", "cell", {}, {kCellSize, kCellSize}, Color(0.36f, 0.4f, 0.46f, 1), 4);
    UiKit::AddSprite(locked, "lock", "lock", {0, 2}, {58, 66}, Color::White(), 5);
    cell.locked = Ref<SceneObject>(locked);
}

}  // namespace tw

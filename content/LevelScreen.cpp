#include "content/LevelScreen.h"

#include <algorithm>

#include "content/GoldReadout.h"
#include "content/UiAtlas.h"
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

void LevelScreen::Build(GameObject& root) {
    UiKit::ScreenPanel(root, ScreenDepth::kUIParent);
    GameLevelQuarn& screen = root.AddComponent<GameLevelQuarn>();
    UiKit::Backdrop(root, false);
    const float width = UiKit::ScreenWidth();

    Label& title = UiKit::AddLabel(root, "title", "SELECT LEVEL", {0, 292}, UiStyle::kTitleSize, UiStyle::kText, 3);
    title.effect = TextEffect::Outline;
    UiKit::AddReportingButton(UiKit::Corner(root, "topLeft", MyUIAnchor::Side::TopLeft), "Close", "BACK", {110, -68},
                              {180, 80}, "button_grey", root);

    // The view the pages slide through; only the page in view shows.
    const float scale = std::min(1.f, (width - 160) / kPagesWidth);
    // The cells' own places put the first page 25 units left of centre and the
    // second 10 units right of it; the view is centred between the two.
    GameObject& view = UiKit::Node(root, "pages", {7.5f * scale, 10});
    view.transform().SetLocalScale({scale, scale, 1});
    UiKit::AddSliced(view, "frame", "panel", {-7.5f, -5}, {1040, 400}, Color(1, 1, 1, 0.92f), 0);
    Panel& clip = UiKit::Node(view, "clip").AddComponent<Panel>();
    clip.depth = ScreenDepth::kUIParent;
    clip.clipping = true;
    clip.clipCenter = {-7.5f, -5};
    clip.clipSize = {1010, 380};
    GameObject& content = UiKit::Node(clip.gameObject(), "LevelContent", {GameLevelQuarn::kFirstPageX, GameLevelQuarn::kPageY});
    screen.LevelContent = Ref<GameObject>(content);
    screen.levelTemplate = CellTemplate();

    const float arrowX = (kPagesWidth / 2 + 20) * scale;
    Button& left = UiKit::AddButton(root, "LeftBtn", "", {-arrowX, 10}, {84, 104}, "button_orange",
                                    [&screen] { screen.MoveLeft(); });
    UiKit::AddSprite(left.gameObject(), "arrow", "arrow", {-4, 4}, {40, 50}, Color::White(), 4).transform().SetLocalScale({-1, 1, 1});
    Button& right = UiKit::AddButton(root, "RightBtn", "", {arrowX, 10}, {84, 104}, "button_orange",
                                     [&screen] { screen.MoveRight(); });
    UiKit::AddSprite(right.gameObject(), "arrow", "arrow", {4, 4}, {40, 50}, Color::White(), 4);
    screen.LeftBtn = Ref<GameObject>(left.gameObject());
    screen.RightBtn = Ref<GameObject>(right.gameObject());

    BuildBottomBar(root, screen);
}

void LevelScreen::BuildBottomBar(GameObject& root, GameLevelQuarn& screen) {
    // The purse and the video reward sit in the bottom corners, the shops in the middle.
    constexpr float y = 75;
    GameObject& left = UiKit::Corner(root, "bottomLeft", MyUIAnchor::Side::BottomLeft);
    GameObject& middle = UiKit::Corner(root, "bottom", MyUIAnchor::Side::Bottom);
    GameObject& right = UiKit::Corner(root, "bottomRight", MyUIAnchor::Side::BottomRight);
    Sprite& purse = UiKit::AddSliced(left, "purse", "panel", {135, y}, {210, 84}, Color::White(), 1);
    UiKit::AddSprite(purse.gameObject(), "coin", "coin", {-64, 0}, {56, 56}, Color::White(), 3);
    UiKit::AddLabel(purse.gameObject(), "gold", "0", {22, 2}, UiStyle::kHeadingSize, UiStyle::kGold, 3)
        .gameObject()
        .AddComponent<GoldReadout>();
    UiKit::AddReportingButton(middle, "GoldShop", "UPGRADES", {-105, y}, {240, 88}, "button_green", root);
    UiKit::AddReportingButton(middle, "MoneyShop", "PROPS", {130, y}, {190, 88}, "button_blue", root);
    Button& video = UiKit::AddButton(right, "GetVideoReward", "+1000", {-130, y}, {200, 88}, "button_orange",
                                     [&screen] { screen.GetVideoReward(); });
    video.gameObject().FindChild("caption")->transform().SetLocalPosition({22, 3, 0});
    UiKit::AddSprite(video.gameObject(), "coin", "coin", {-62, 2}, {46, 46}, Color::White(), 4);
}

void LevelScreen::BuildCell(GameObject& root) {
    LevelCell& cell = root.AddComponent<LevelCell>();
    Sprite& face = root.AddComponent<Sprite>(UiAtlas::Get(), "cell", SpriteType::Sliced);
    face.size = {kCellSize, kCellSize};
    face.depth = 1;
    root.AddComponent<Button>().onClick = [&cell] { cell.InGame(); };
    Label& number = UiKit::AddLabel(root, "Level", "1", {0, 4}, 60, UiStyle::kText, 3);
    number.effect = TextEffect::Outline;
    cell.Level = Ref<Label>(number);
    GameObject& locked = UiKit::Node(root, "locked");
    UiKit::AddSliced(locked, "shade", "cell", {}, {kCellSize, kCellSize}, Color(0.36f, 0.4f, 0.46f, 1), 4);
    UiKit::AddSprite(locked, "lock", "lock", {0, 2}, {58, 66}, Color::White(), 5);
    cell.locked = Ref<GameObject>(locked);
}

}  // namespace tw

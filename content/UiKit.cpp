/*
 * Turns short calls into scene objects that carry widgets. Node makes the object, AddSprite and
 * AddLabel put a widget on it, and the sliced, button, window and pop-up builders are stacked on
 * those. The TextKey versions build the plain widget first and then let CatalogueText supply its
 * words. Depths are chosen so that a caption lies over its face, a banner over its window and the
 * dimmer beneath both.
 */
#include "content/UiKit.h"

#include <algorithm>

#include "content/InterfaceAtlas.h"
#include "content/UiStyle.h"
#include "layout/CatalogueText.h"
#include "layout/ChangeSpriteSize.h"
#include "layout/UIHeightScaler.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScaleTween.h"
#include "platform/ui/PointerListener.h"

namespace tw {

namespace {


// Fills the screen (and a little more), following its size.
void Cover(Sprite& sprite, float bottom, float top) {
    // A negative inset reaches outwards, so the sides go 20 units past the screen. Apply()
    // replaces the caller's starting size of 1 × 1 at once instead of waiting for a later layout.
    RectLayout& layout = sprite.owner().Attach<RectLayout>();
    layout.left = layout.right = -20;
    layout.bottom = bottom;
    layout.top = top;
    layout.Apply();
}

}  // namespace

float UiKit::ScreenHeight() {
    return static_cast<float>(UIHeightScaler::DesignHeight(Screen::width(), Screen::height(), kDesignWidth,
                                                           static_cast<int>(kDesignHeight), static_cast<int>(kDesignHeight)));
}

float UiKit::ScreenWidth() {
    // Width follows from the height and the window's shape: at a height of 720, an 844 × 390
    // screen is about 1558 wide. The float comes first, so no whole-number division cuts the
    // ratio. A window without height gets the design width.
    return Screen::height() > 0 ? ScreenHeight() * Screen::width() / Screen::height() : kDesignWidth;
}

SceneObject& UiKit::Node(SceneObject& parent, const std::string& name, Vec2 position) {
    SceneObject& node = parent.world().CreateObject(name, &parent);
    node.transform().SetLocalPosition({position.x, position.y, 0});
    return node;
}

Sprite& UiKit::AddSprite(SceneObject& parent, const std::string& name, const std::string& sprite, Vec2 position,
                         Vec2 size, Color color, int depth) {
    Sprite& s = Node(parent, name, position).Attach<Sprite>(InterfaceAtlas::Get(), sprite);
    s.size = size;
    s.color = color;
    s.depth = depth;
    return s;
}

Sprite& UiKit::AddSliced(SceneObject& parent, const std::string& name, const std::string& sprite, Vec2 position,
                         Vec2 size, Color color, int depth) {
    Sprite& s = AddSprite(parent, name, sprite, position, size, color, depth);
    // Sliced fitting stretches the middle of the picture and keeps its corners undistorted at
    // different sizes.
    s.fit = SpriteFit::Sliced;
    return s;
}

Label& UiKit::AddLabel(SceneObject& parent, const std::string& name, const std::string& text, Vec2 position,
                       float fontSize, Color color, int depth) {
    Label& l = Node(parent, name, position).Attach<Label>(text, fontSize);
    l.color = color;
    l.depth = depth;
    l.edge = TextEdge::Shadow;
    return l;
}

Label& UiKit::AddLabel(SceneObject& parent, const std::string& name, TextKey text, Vec2 position, float fontSize,
                       Color color, int depth) {
    // Starts without words; Put supplies them from the key.
    Label& l = AddLabel(parent, name, std::string(), position, fontSize, color, depth);
    CatalogueText::Put(l, std::string(text.key));
    return l;
}

Button& UiKit::AddButton(SceneObject& parent, const std::string& name, TextKey caption, Vec2 position, Vec2 size,
                         const std::string& face, std::function<void()> onClick) {
    // The single space matters: an empty caption would make no caption object, and CaptionOf on
    // the next line would then have nothing to find.
    Button& button = AddButton(parent, name, std::string(" "), position, size, face, std::move(onClick));
    CatalogueText::Put(CaptionOf(button), std::string(caption.key));
    return button;
}

// Button and face share one object, so the caption is a child of both. An empty caption leaves a
// bare face.
Button& UiKit::AddButton(SceneObject& parent, const std::string& name, const std::string& caption, Vec2 position,
                         Vec2 size, const std::string& face, std::function<void()> onClick) {
    Sprite& body = AddSliced(parent, name, face, position, size, Color::White(), 2);
    if (!caption.empty()) {
        Label& text = AddLabel(body.owner(), "caption", caption, {0, 3}, UiStyle::kButtonSize, UiStyle::kText, 3);
        text.edge = TextEdge::Outline;
        text.edgeColor = Color(0, 0, 0, 0.45f);
    }
    Button& button = body.owner().Attach<Button>();
    button.onClick = std::move(onClick);
    return button;
}

// Valid for buttons built with a non-empty caption; the child is dereferenced without a check.
Label& UiKit::CaptionOf(Button& button) { return *button.owner().FindChild("caption")->FindComponent<Label>(); }

Button& UiKit::AddReportingButton(SceneObject& parent, const std::string& name, const std::string& caption,
                                  Vec2 position, Vec2 size, const std::string& face, SceneObject& screen) {
    // No click function is set; the button gets the screen as its message target instead.
    Button& button = AddButton(parent, name, caption, position, size, face, nullptr);
    button.messageTarget = Ref<SceneObject>(screen);
    return button;
}

Button& UiKit::AddReportingButton(SceneObject& parent, const std::string& name, TextKey caption, Vec2 position,
                                  Vec2 size, const std::string& face, SceneObject& screen) {
    Button& button = AddButton(parent, name, caption, position, size, face, nullptr);
    button.messageTarget = Ref<SceneObject>(screen);
    return button;
}

Panel& UiKit::ScreenPanel(SceneObject& root, int depth) {
    Panel& panel = root.Attach<Panel>();
    panel.depth = depth;
    return panel;
}

Sprite& UiKit::Dimmer(SceneObject& root, float alpha) {
    // Sized to the screen rather than "large enough": the software renderer
    // drops triangles that reach thousands of pixels past the picture.
    Sprite& shade = AddSliced(root, "dimmer", "dim", {}, {1, 1}, Color(1, 1, 1, alpha), -10);
    Cover(shade, -20, -20);
    // The listener is what makes the shade take touches, so they do not reach the screens below.
    shade.owner().Attach<PointerListener>();
    return shade;
}

void UiKit::Backdrop(SceneObject& root, bool withTank) {
    Cover(AddSprite(root, "sky", "backdrop", {}, {1, 1}, Color::White(), -20), -20, -20);
    // The top inset is 720 / 2 + 120 = 480 units, so on a 720-high screen the hills fill the
    // lowest 240.
    Cover(AddSprite(root, "hills", "ground", {}, {1, 1}, Color::White(), -19), -20, kDesignHeight / 2 + 120);
    if (withTank)
        AddSprite(Corner(root, "bottomLeft", MyUIAnchor::Side::BottomLeft), "tank", "tank", {175, 100}, {300, 175},
                  Color(1, 1, 1, 0.95f), -18);
}

Sprite& UiKit::Window(SceneObject& root, TextKey title, Vec2 size) {
    Sprite& frame = AddSliced(root, "window", "panel", {}, size, Color::White(), 0);
    // A window 900 wide gets the full 560, one 600 wide gets 460 and a title of at most 412. Sizes
    // must stay well above 140 for the banner to have a width.
    const float bannerWidth = std::min(size.x - 140, 560.f);  // clear of a close button in the corner
    // Centred 6 units below the window's top edge, so the 76-high banner straddles that edge.
    Sprite& banner = AddSliced(frame.owner(), "banner", "banner", {0, size.y / 2 - 6}, {bannerWidth, 76}, Color::White(), 1);
    // A long title is drawn smaller rather than past the banner's ends.
    AddLabel(banner.owner(), "title", title, {0, 2}, UiStyle::kHeadingSize, UiStyle::kText, 2).maxWidth = bannerWidth - 48;
    return frame;
}

SceneObject& UiKit::PopUp(SceneObject& root, TextKey title, Vec2 size, int depth, float dim) {
    ScreenPanel(root, depth);
    Dimmer(root, dim);
    SceneObject& window = Window(root, title, size).owner();
    // The tween sits on the window alone, so the dimmer covers the whole screen from the start.
    // BackOut runs slightly past full size before settling.
    ScaleTween& pop = window.Attach<ScaleTween>();
    pop.from = {0.85f, 0.85f, 1};
    pop.to = {1, 1, 1};
    pop.duration = 0.18f;
    pop.ease = Ease::BackOut;
    return window;
}

void UiKit::SizeByLanguage(SceneObject& object, Vec3 chinese, Vec3 other) {
    // Both sizes have to be set before OnActivate() below, which applies one of them.
    ChangeSpriteSize& size = object.Attach<ChangeSpriteSize>();
    size.sizeCN = chinese;
    size.sizeEN = other;
    size.OnActivate();  // the object is shown already: its size is the language's from the start
}

SceneObject& UiKit::Corner(SceneObject& root, const std::string& name, MyUIAnchor::Side side) {
    SceneObject& corner = Node(root, name);
    corner.Attach<MyUIAnchor>().side = side;
    return corner;
}

}  // namespace tw

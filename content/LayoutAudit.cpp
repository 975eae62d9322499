/*
 * Measures the widgets of the open screens in pixels and reports layout faults as text. Faults
 * first draws the world off screen so that texts have their size, then reduces the widget tree to
 * a list of Seen records, leaving out what is invisible, empty, clipped away or as large as the
 * screen. The checks read that list alone or in pairs and append to one shared list of faults,
 * which Summary joins into a line. Rectangles have their origin at the bottom left.
 */
#include "content/LayoutAudit.h"

#include <algorithm>
#include <cmath>

#include "flow/UIManager.h"
#include "layout/ShowFPS.h"
#include "platform/raster/OffscreenCanvas.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/InterfaceRoot.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/WidgetTree.h"

namespace tw {

namespace {

// Pixels two rectangles may share, or a widget may stand out, before it shows.
constexpr float kSlack = 1.5f;
// A text keeps this far from its box's left and right sides: a quarter of the
// box's height, at most 16 units (a button's rim and some air).
constexpr float kTextSideRoom = 0.25f;
constexpr float kMostTextSideRoom = 16;
// No text is drawn smaller than this, in screen pixels of its line's height,
// at any window size the game supports: below it a phone's text cannot be read.
constexpr float kSmallestText = 11;

// One visible widget with what the checks ask about it. The rectangle is already cut to the
// widget's clip area, and text is set just when the widget is a Label, which NameOf relies on for
// its cast.
struct Seen {
    const WidgetItem* item;
    SceneObject* object;
    SceneObject* screen;
    Rect rect;         // pixels, origin bottom left
    bool text;
    bool touchable;
    bool overlay;      // in a panel drawn above the rest of its screen
};

// Maps all four corners and takes their extremes, so a turned or mirrored widget still gets an
// upright rectangle with a positive size around it.
Rect PixelRect(const WidgetItem& item) {
    const Rect r = item.widget->localRect();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x, r.y + r.height},
                              Vec2{r.x + r.width, r.y + r.height}}) {
        const Vec3 p = item.toPixels.MapPoint({corner.x, corner.y, 0});
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rectangles that do not meet give a width or height of 0, never a negative one, so callers can
// test the size directly.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// The shared area must exceed the slack in both directions: a strip 40 pixels long but 1 wide does
// not count, while a patch of 2 by 2 does.
bool Overlap(const Rect& a, const Rect& b) {
    const Rect i = Intersect(a, b);
    return i.width > kSlack && i.height > kSlack;
}

// The side room narrows the outer rectangle on the left and right, not at the top and bottom. In a
// box from 0 to 100 with a room of 10, a text from 10 to 90 passes, and the slack lets it reach
// from 8.5 to 91.5.
bool Inside(const Rect& inner, const Rect& outer, float sideRoom = 0) {
    return inner.x >= outer.x + sideRoom - kSlack && inner.x + inner.width <= outer.x + outer.width - sideRoom + kSlack &&
           inner.y >= outer.y - kSlack && inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// Strictly below: an object is not below itself, which is why Related compares for equality first.
bool IsBelow(const SceneObject& object, const SceneObject& above) {
    for (const SceneObject* o = object.parent(); o; o = o->parent())
        if (o == &above) return true;
    return false;
}

// Widgets on one object, or on a parent and its descendant, are meant to lie over each other, as a
// button and its caption do, so they are not tested for covering.
bool Related(const Seen& a, const Seen& b) {
    return a.object == b.object || IsBelow(*a.object, *b.object) || IsBelow(*b.object, *a.object);
}

// The walk stops at the screen's parent, so the path begins with the screen's own name.
std::string PathOf(const SceneObject& object, const SceneObject& screen) {
    std::string path = object.name();
    for (const SceneObject* o = object.parent(); o && o != screen.parent(); o = o->parent()) path = o->name() + "/" + path;
    return path;
}

std::string NameOf(const Seen& seen) {
    std::string name = PathOf(*seen.object, *seen.screen);
    if (seen.text) name += " '" + static_cast<const Label*>(seen.item->widget)->text + "'";
    return name;
}

// A disabled handler does not count, so a widget whose handlers are all switched off is not
// treated as touchable.
bool TakesPointer(const SceneObject& object) {
    for (int i = 0; i < object.componentCount(); ++i)
        if (object.ComponentAt(i).enabled() && dynamic_cast<const PointerHandler*>(&object.ComponentAt(i))) return true;
    return false;
}

// The screen an object belongs to: the child of one of the manager's screen parents.
SceneObject* ScreenOf(SceneObject& object, const UIManager& manager) {
    // The walk starts at the object itself, so a widget placed directly on a screen's root finds
    // that screen. Objects under none of the three parents yield null and are left out of the
    // audit.
    for (SceneObject* o = &object; o && o->parent(); o = o->parent()) {
        const SceneObject* parent = o->parent();
        if (parent == manager.UIParent.get() || parent == manager.GameUI.get() || parent == manager.PopUI.get()) return o;
    }
    return nullptr;
}

// Whether a panel between the object and its screen is drawn above the screen's own.
bool InOverlay(const SceneObject& object, const SceneObject& screen) {
    // A screen without a panel of its own has no depth to compare with, and nothing in it counts
    // as overlay.
    const Panel* own = screen.FindComponent<Panel>();
    for (const SceneObject* o = &object; o && o != &screen; o = o->parent())
        if (const Panel* panel = o->FindComponent<Panel>(); panel && own && panel->depth > own->depth) return true;
    return false;
}

// The filters run from cheap to costly facts, and clipping comes before the size tests: a widget
// scrolled wholly out of its clip area has no size left and is dropped, and a long list is judged
// by its visible part.
std::vector<Seen> LookAtScreens(World& world, const UIManager& manager) {
    const float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
    std::vector<Seen> seen;
    for (const WidgetItem& item : world.Service<WidgetTree>().Collect()) {
        if (!item.settled || item.alpha * item.widget->alpha() <= 0.01f) continue;  // what is not drawn is not seen
        SceneObject& object = item.widget->owner();
        SceneObject* screen = ScreenOf(object, manager);
        if (!screen) continue;
        const auto* label = dynamic_cast<const Label*>(item.widget);
        if (label && label->text.empty()) continue;
        Rect rect = PixelRect(item);
        if (item.clipped) rect = Intersect(rect, item.clip);
        if (rect.width <= 0 || rect.height <= 0) continue;
        if (rect.width >= width - kSlack || rect.height >= height - kSlack) continue;  // a backdrop or a shade
        seen.push_back({&item, &object, screen, rect, label != nullptr, TakesPointer(object), InOverlay(object, *screen)});
    }
    return seen;
}

// The widget a text sits on: the nearest widget among its parents.
const Seen* BoxOf(const Seen& text, const std::vector<Seen>& seen) {
    // Depth counts the objects between the text and a candidate, 0 for its direct parent, and the
    // smallest wins. Other texts are passed over, and a text with no widget above it has no box
    // and is not checked for fit.
    const Seen* box = nullptr;
    int depth = 1 << 20;
    for (const Seen& other : seen) {
        if (other.text || &other == &text || !IsBelow(*text.object, *other.object)) continue;
        int d = 0;
        for (const SceneObject* o = text.object->parent(); o && o != other.object; o = o->parent()) ++d;
        if (d < depth) depth = d, box = &other;
    }
    return box;
}

void CheckOnScreen(const Seen& s, std::vector<std::string>& faults) {
    const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (!Inside(s.rect, screen)) faults.push_back(NameOf(s) + ": runs off the screen");
}

void CheckTextFits(const Seen& text, const std::vector<Seen>& seen, float pixelsPerUnit, std::vector<std::string>& faults) {
    const Seen* box = BoxOf(text, seen);
    if (!box) return;
    // At 1 pixel per unit a box 40 pixels high asks for 10 pixels on each side, and one 100 high
    // would ask for 25 but is held to 16. The limit is in interface units, so it is scaled to
    // pixels before the comparison.
    const float room = std::min(box->rect.height * kTextSideRoom, kMostTextSideRoom * pixelsPerUnit);
    if (!Inside(text.rect, box->rect, room)) faults.push_back(NameOf(text) + ": does not fit in " + NameOf(*box));
}

void CheckTextSize(const Seen& text, std::vector<std::string>& faults) {
    if (text.rect.height >= kSmallestText - 0.01f) return;
    faults.push_back(NameOf(text) + ": " + std::to_string(static_cast<int>(std::round(text.rect.height))) +
                     " pixels high, below " + std::to_string(static_cast<int>(kSmallestText)));
}

// A widget drawn earlier that holds the other whole is its background, not a cover.
bool IsBackground(const Seen& under, const Seen& over) {
    return under.item->order < over.item->order && Inside(over.rect, under.rect);
}

// Each pair is tested once. Overlay widgets are compared with each other but not with the screen
// beneath them, and two widgets that are neither text nor touchable may overlap freely.
void CheckCovers(const std::vector<Seen>& seen, std::vector<std::string>& faults) {
    for (std::size_t i = 0; i < seen.size(); ++i)
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            const Seen& a = seen[i];
            const Seen& b = seen[j];
            if (a.screen != b.screen || a.overlay != b.overlay || Related(a, b) || !Overlap(a.rect, b.rect)) continue;
            const bool matters = a.text || b.text || a.touchable || b.touchable;
            if (!matters || IsBackground(a, b)) continue;
            faults.push_back(NameOf(a) + ": covered by " + NameOf(b));
        }
}

void CheckReadout(World& world, const std::vector<Seen>& seen, std::vector<std::string>& faults) {
    if (!ShowFPS::readoutShown()) return;
    const SceneObject* manager = world.Find("UIManager");
    const ShowFPS* readout = manager ? manager->FindComponent<ShowFPS>() : nullptr;
    if (!readout) return;
    const Rect top = readout->ReadoutRect();
    // The readout's rectangle counts y from the top, so it is flipped to match the others: on a
    // screen 720 high, a top of 10 and a height of 30 give a bottom edge at 680.
    const Rect box{top.x, static_cast<float>(Screen::height()) - top.y - top.height, top.width, top.height};
    for (const Seen& s : seen)
        if (Overlap(s.rect, box)) faults.push_back(NameOf(s) + ": under the frame-rate readout");
}

}  // namespace

// Without a UI manager or a screen size nothing can be measured, and the empty result then reads
// the same as a clean layout. The drawing must stay ahead of LookAtScreens, which reads the sizes
// it sets.
std::vector<std::string> LayoutAudit::Faults(World& world) {
    std::vector<std::string> faults;
    const UIManager* manager = UIManager::UIManagerScript;
    if (!manager || Screen::width() <= 0 || Screen::height() <= 0) return faults;
    OffscreenCanvas(Screen::width(), Screen::height()).Draw(world);  // texts take their measured size
    const InterfaceRoot* root = InterfaceRoot::FindAbove(manager->owner());
    const float pixelsPerUnit = root ? root->pixelsPerUnit() : 1.f;
    const std::vector<Seen> seen = LookAtScreens(world, *manager);
    for (const Seen& s : seen) {
        CheckOnScreen(s, faults);
        if (s.text) CheckTextFits(s, seen, pixelsPerUnit, faults);
        if (s.text) CheckTextSize(s, faults);
    }
    CheckCovers(seen, faults);
    CheckReadout(world, seen, faults);
    return faults;
}

std::string LayoutAudit::Summary(World& world) {
    const std::vector<std::string> faults = Faults(world);
    if (faults.empty()) return "ok";
    std::string text;
    for (const std::string& fault : faults) text += (text.empty() ? "" : "; ") + fault;
    return text;
}

}  // namespace tw

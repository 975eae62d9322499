/*
 * Flattens the registered interface trees into a sorted list of widgets with their pixel
 * transforms, clips and inherited alpha. Collect fits each root's camera and walks down from it
 * through Visit, which passes a panel context from parent to child, then sorts the result into
 * drawing order. Hit testing and the search by name both rebuild that list and read it backwards,
 * so the topmost widget wins. The list is shared, so each new Collect overwrites what an earlier
 * caller was given.
 */
#include "platform/ui/WidgetTree.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/InterfaceRoot.h"
#include "platform/ui/Widget.h"

namespace tw {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give a size of zero instead of a negative one, so nested clips
    // stay empty.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// The axis-aligned pixel box around a rectangle in some object's units.
Rect PixelBounds(const Mat4& toPixels, const Rect& r) {
    // All four corners are needed because a rotated rectangle may have its extremes at any of
    // them. The clip of a rotated panel is therefore the upright box around it, larger than the
    // panel itself.
    const Vec3 corners[4] = {toPixels.MapPoint({r.x, r.y, 0}),
                             toPixels.MapPoint({r.x + r.width, r.y, 0}),
                             toPixels.MapPoint({r.x, r.y + r.height, 0}),
                             toPixels.MapPoint({r.x + r.width, r.y + r.height, 0})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec3& c : corners) x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

// World units to pixels through an orthographic widget camera.
Mat4 CameraToPixels(const Camera& camera) {
    const Rect px = camera.pixelRect();
    // Projection yields -1 to 1 on both axes; half the size as scale and the centre as offset turn
    // that into pixels. For a view 800 wide starting at 0, -1 lands on 0 and 1 on 800. The
    // matrices apply from right to left: view, projection, viewport.
    Mat4 viewport = Mat4::Translate({px.x + px.width * 0.5f, px.y + px.height * 0.5f, 0});
    viewport = viewport * Mat4::Scale({px.width * 0.5f, px.height * 0.5f, 1});
    return viewport * camera.projectionMatrix() * camera.viewMatrix();
}

bool TakesPointer(const SceneObject& object) {
    for (int i = 0; i < object.componentCount(); ++i) {
        const Component& c = object.ComponentAt(i);
        // A disabled handler does not count, so touches pass on to what lies below.
        if (c.enabled() && dynamic_cast<const PointerHandler*>(&c)) return true;
    }
    return false;
}

}  // namespace

// The registration holds a reference to this tree, so the destructor has to take it back.
WidgetTree::WidgetTree(World& world) : world_(world) { world_.AddFrameStartSystem(*this); }

WidgetTree::~WidgetTree() { world_.RemoveFrameStartSystem(*this); }

void WidgetTree::FrameStart() {
    for (const InterfaceRoot* root : roots_) root->SyncCamera();
}

const std::vector<WidgetItem>& WidgetTree::Collect() {
    items_.clear();
    // Ranks restart with each collection, so they depend only on the order of the walk.
    panelCounter_ = 0;
    for (InterfaceRoot* root : roots_) {
        // Fitted again here because the root, its camera or the screen may have changed since the
        // frame began.
        root->SyncCamera();
        const Camera* camera = root->camera();
        if (!camera) continue;
        const Transform& t = root->transform();
        // Visit applies the root's own local transform, so the walk starts from the root's parent;
        // starting from the root's world transform would apply it twice.
        const Mat4 parentToPixels =
            CameraToPixels(*camera) * (t.parent() ? Mat4::TRS(t.parent()->worldPosition(), t.parent()->worldRotation(),
                                                              t.parent()->worldScale())
                                                  : Mat4::Identity());
        Visit(root->owner(), parentToPixels, PanelContext{1, false, {}, 0, panelCounter_++, true});
    }
    // Tree order breaks every tie, so a plain sort gives the stable order without a buffer.
    std::sort(items_.begin(), items_.end(), [](const WidgetItem& a, const WidgetItem& b) {
        if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
        // Panels of equal depth keep their widgets together: a widget's depth only orders it
        // within its own panel.
        if (a.panelRank != b.panelRank) return a.panelRank < b.panelRank;
        if (a.widget->depth != b.widget->depth) return a.widget->depth < b.widget->depth;
        return a.order < b.order;
    });
    return items_;
}

// The context comes by value, so a panel changes it for its own subtree and not for its siblings.
// An inactive object hides everything below it.
void WidgetTree::Visit(SceneObject& object, const Mat4& parentToPixels, PanelContext context) {
    if (!object.isActive()) return;
    const Transform& t = object.transform();
    const Mat4 toPixels = parentToPixels * Mat4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    if (const Panel* panel = object.FindComponent<Panel>(); panel && panel->enabled()) {
        // Alpha multiplies down the tree, 0.5 inside 0.5 giving 0.25, while depth replaces the
        // outer panel's value. A disabled panel affects neither.
        context.alpha *= panel->alpha;
        context.depth = panel->depth;
        context.rank = panelCounter_++;
        if (panel->clipping) {
            const Rect clip = PixelBounds(toPixels, panel->clipRect());
            // A nested panel can only narrow the clip it inherits.
            context.clip = context.clipped ? Intersect(context.clip, clip) : clip;
            context.clipped = true;
        }
    }
    // Once one component is still waiting, the whole subtree counts as unsettled. This runs before
    // the widgets are added so that they see their own object's state.
    for (int i = 0; i < object.componentCount() && context.settled; ++i)
        context.settled = !object.ComponentAt(i).awaitsFirstFrame();
    for (int i = 0; i < object.componentCount(); ++i)
        if (auto* widget = dynamic_cast<Widget*>(&object.ComponentAt(i)); widget && widget->enabled())
            items_.push_back({widget, toPixels, context.alpha, context.clipped, context.clip, context.depth,
                              context.rank, static_cast<int>(items_.size()), context.settled});
    for (int i = 0; i < object.childCount(); ++i) Visit(*object.GetChild(i), toPixels, context);
}

bool WidgetTree::Contains(const WidgetItem& item, Vec2 pixel) {
    if (item.clipped && !item.clip.Contains(pixel.x, pixel.y)) return false;
    // Testing in the widget's own units keeps the hit area exact for rotated and scaled widgets.
    const Vec3 local = item.toPixels.Inverse().MapPoint({pixel.x, pixel.y, 0});
    const Rect r = item.widget->localRect();
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

// Alpha plays no part, so an invisible widget still takes touches. The handler must sit on the
// widget's own object; a widget without one lets the touch through to those beneath.
SceneObject* WidgetTree::HitTest(Vec2 pixel) {
    const auto& items = Collect();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        SceneObject& object = it->widget->owner();
        if (TakesPointer(object) && Contains(*it, pixel)) return &object;
    }
    return nullptr;
}

std::optional<Vec2> WidgetTree::FindWidgetCentre(std::string_view name) {
    const auto& items = Collect();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        // Drawn alpha is the panels' share times the widget's own, so a widget faded out by either
        // is passed over and the search goes on below it.
        if (it->widget->owner().name() != name || it->alpha * it->widget->alpha() <= 0) continue;
        const Rect r = it->widget->localRect();
        // The item's transform places the pivot, so the centre is worked out from the rectangle:
        // with the pivot at the bottom left, a 100 by 40 widget has its centre at (50, 20).
        const Vec3 centre = it->toPixels.MapPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
        return Vec2{centre.x, centre.y};
    }
    return std::nullopt;
}

}  // namespace tw

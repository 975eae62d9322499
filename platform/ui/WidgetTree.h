#pragma once
// The interface trees of one world: which widgets are shown, in which order,
// where they land in pixels, and which one is under a finger.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Mat4.h"
#include "platform/scene/World.h"

namespace tw {

class Panel;
class InterfaceRoot;
class Widget;

struct WidgetItem {
    Widget* widget;
    Mat4 toPixels;      // widget units to screen pixels
    float alpha;        // of the panels above it
    bool clipped;
    Rect clip;          // pixels, when clipped
    int panelDepth;
    int panelRank;      // order in which the panel was met
    int order;          // tree order
    // Every component on the widget's object and above it has had its
    // first-frame step: a screen made during a frame is not drawn before its
    // first-frame steps (its anchors, its own set-up) have run.
    bool settled;
};

class WidgetTree : public WorldService, public FrameStartSystem {
public:
    explicit WidgetTree(World& world);
    ~WidgetTree() override;

    // Each root's camera is fitted to the screen before any step of the frame
    // places a widget by it.
    void FrameStart() override;

    void AddRoot(InterfaceRoot& root) { roots_.push_back(&root); }
    void RemoveRoot(const InterfaceRoot& root) { std::erase(roots_, &root); }

    // Every shown widget, in drawing order (first drawn first).
    const std::vector<WidgetItem>& Collect();
    // The topmost object under `pixel` that takes pointer events; null for none.
    SceneObject* HitTest(Vec2 pixel);
    // The pixel at the centre of the topmost shown widget whose object is
    // named `name`; nothing when no such widget is on screen.
    std::optional<Vec2> FindWidgetCentre(std::string_view name);

    static bool Contains(const WidgetItem& item, Vec2 pixel);

private:
    struct PanelContext {
        float alpha = 1;
        bool clipped = false;
        Rect clip;
        int depth = 0;
        int rank = 0;
        bool settled = true;
    };
    void Visit(SceneObject& object, const Mat4& parentToPixels, PanelContext context);

    World& world_;
    std::vector<InterfaceRoot*> roots_;
    std::vector<WidgetItem> items_;
    int panelCounter_ = 0;
};

}  // namespace tw

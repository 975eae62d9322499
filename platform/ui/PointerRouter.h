#pragma once
// Hands this frame's touches to the widgets, at the start of each frame: a
// touch that begins goes to the topmost widget object under it that takes
// pointer events, and that object keeps the pointer until it is lifted.

#include <vector>

#include "platform/scene/ObjectRegistry.h"
#include "platform/scene/World.h"

namespace tw {

struct PointerEvent;

class PointerRouter : public WorldService, public FrameStartSystem {
public:
    explicit PointerRouter(World& world);
    ~PointerRouter() override;

    void FrameStart() override;
    // The object that holds this pointer; null when none does.
    SceneObject* captured(int pointerId) const;
    // Presses and clicks the object as a quick tap at `at` would, with no
    // finger: a game controller's button.
    static void Click(SceneObject& target, Vec2 at);

private:
    struct Capture {
        int pointerId;
        Ref<SceneObject> target;
    };
    template <class Call>
    static void Deliver(SceneObject& target, Call call);

    World& world_;
    std::vector<Capture> captures_;
};

}  // namespace tw

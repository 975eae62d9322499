/*
 * Lets a physics test run a small world by hand. A test places colliders, attaches listeners that
 * all write into one log, steps the world and takes the lines to compare. The current world and
 * the ignored layers are set through static calls, so the constructor claims the one and clears
 * the other.
 */
#pragma once
// A world with helpers to place boxes, spheres and listeners for the physics
// tests, and a listener that logs the contacts its object hears.

#include <string>
#include <vector>

#include "platform/physics/BoxVolume.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereVolume.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace tw::test {

class ContactLog : public Component {
public:
    explicit ContactLog(std::vector<std::string>& log) : log_(log) {}
    void OnContactEnter(Collider& other) override { Note("enter", other); }
    void OnContactLeave(Collider& other) override { Note("leave", other); }

private:
    // The listener comes first, then the object it heard: "front enter wall".
    void Note(const char* what, Collider& other) {
        log_.push_back(owner().name() + " " + what + " " + other.owner().name());
    }
    std::vector<std::string>& log_;
};

class PhysicsScene {
public:
    PhysicsScene() {
        World::SetCurrent(&world);
        Physics::ResetIgnoredLayers();
    }
    ~PhysicsScene() { Physics::ResetIgnoredLayers(); }

    SceneObject& Box(const std::string& name, const Vec3& at, const Vec3& size, bool trigger = false,
                    SceneObject* parent = nullptr) {
        SceneObject& o = world.CreateObject(name, parent);
        // A world position even for a child, so callers need not work out the offset from the
        // parent.
        o.transform().SetWorldPosition(at);
        o.Attach<BoxVolume>(size, Vec3::Zero(), trigger);
        return o;
    }
    SceneObject& Ball(const std::string& name, const Vec3& at, float radius, bool trigger = false) {
        SceneObject& o = world.CreateObject(name);
        o.transform().SetWorldPosition(at);
        o.Attach<SphereVolume>(radius, Vec3::Zero(), trigger);
        return o;
    }
    void Listen(SceneObject& o) { o.Attach<ContactLog>(log); }
    void Step(int fixedSteps = 1) {
        // Fixed steps of 0.02 s, so 50 of them make one second.
        for (int i = 0; i < fixedSteps; ++i) world.Step(0.02f);
    }
    // Leaves the log empty, so the next call returns only what was heard since.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    Physics& physics() { return world.Service<Physics>(); }

    World world;
    std::vector<std::string> log;
};

}  // namespace tw::test

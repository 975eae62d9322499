/*
 * Gives physics tests a world in which they place colliders, step time and read back, as text,
 * which objects entered or left a trigger. The helpers build the objects, listeners are added to
 * those of interest, and the lines gathered are taken after stepping. All listeners write to one
 * log, so it also shows the order of contacts across objects.
 */
#pragma once
// A world with helpers to place boxes, spheres and listeners for the physics
// tests, and a listener that logs the contacts its object hears.

#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace tw::test {

class ContactLog : public Component {
public:
    explicit ContactLog(std::vector<std::string>& log) : log_(log) {}
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerExit(Collider& other) override { Note("leave", other); }

private:
    // The listener's own name comes first: a zone that a ball enters gives "zone enter ball".
    void Note(const char* what, Collider& other) {
        log_.push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
    }
    std::vector<std::string>& log_;
};

class PhysicsScene {
public:
    // Layer collisions outlive a scene, so they are reset at both ends to keep one test's settings
    // from the next.
    PhysicsScene() {
        World::SetCurrent(&world);
        Physics::ResetLayerCollisions();
    }
    ~PhysicsScene() { Physics::ResetLayerCollisions(); }

    GameObject& Box(const std::string& name, const Vec3& at, const Vec3& size, bool trigger = false,
                    GameObject* parent = nullptr) {
        GameObject& o = world.CreateObject(name, parent);
        o.transform().SetPosition(at);
        o.AddComponent<BoxCollider>(size, Vec3::Zero(), trigger);
        return o;
    }
    GameObject& Ball(const std::string& name, const Vec3& at, float radius, bool trigger = false) {
        GameObject& o = world.CreateObject(name);
        o.transform().SetPosition(at);
        o.AddComponent<SphereCollider>(radius, Vec3::Zero(), trigger);
        return o;
    }
    void Listen(GameObject& o) { o.AddComponent<ContactLog>(log); }
    void Step(int fixedSteps = 1) {
        for (int i = 0; i < fixedSteps; ++i) world.Step(0.02f);
    }
    // Empties the log as it returns it, so the next call tells only of later steps.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    Physics& physics() { return world.Service<Physics>(); }

    World world;
    std::vector<std::string> log;
};

}  // namespace tw::test

#pragma once
// The physics of one world: its colliders and bodies, the contacts of
// trigger volumes and ray casts.
//
// Each fixed step, after the components' OnFixedStep: every collider's
// volume is read from its transform, bodies move (stopped by solid
// colliders), then the contacts that began and ended in this step are
// reported to the components of both objects, leaves before enters. Two
// colliders touch when their volumes overlap, at least one is a trigger,
// their layers may touch, and neither object is the other's ancestor (the
// parts of one tank do not touch each other).

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/Ray.h"
#include "platform/physics/BroadPhaseGrid.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/RayHit.h"
#include "platform/scene/World.h"

namespace tw {

class Collider;
class Body;

using LayerMask = std::uint32_t;

class Physics : public WorldService, public FixedStepSystem {
public:
    // Layer 2 is always one that rays pass through; the content may name more.
    static constexpr int kRaysPassLayer = 2;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr float kGravity = -9.81f;

    explicit Physics(World& world);
    ~Physics() override;

    // Which layers can touch, for every world; all pairs until the content says otherwise.
    static void SetLayersIgnored(int layerA, int layerB, bool ignore = true);
    static bool LayersIgnored(int layerA, int layerB);
    static void ResetIgnoredLayers();
    // Whether ray casts with the default mask pass through a layer; layer 2 always does.
    static void SetRaysPass(int layer, bool pass);
    // Every layer but those rays pass through.
    static LayerMask DefaultRayMask() { return ~RaysPassMask(); }

    // The nearest collider on a layer in `layerMask` that the ray enters within
    // maxDistance; colliders that hold the origin are not hit. Uses the world
    // that is running (World::Current).
    static bool CastRay(const Ray& ray, RayHit& hit, float maxDistance = kInfinity,
                        LayerMask layerMask = DefaultRayMask());
    static bool CastRay(const Vec3& origin, const Vec3& direction, RayHit& hit,
                        float maxDistance = kInfinity, LayerMask layerMask = DefaultRayMask());
    bool Cast(const Ray& ray, RayHit& hit, float maxDistance = kInfinity,
              LayerMask layerMask = DefaultRayMask());

    void FixedStep(float dt) override;
    // Reads every collider's volume from its transform again (done by each fixed
    // step, and by a query when colliders came or went or the frame moved on).
    void RefreshVolumes();

    int colliderCount() const { return liveColliders_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }

    // Room in the tables for `more` colliders than hold a slot now, so that switching that many
    // on later (pooled objects) grows nothing.
    void MakeRoom(std::size_t more);

    // Called by colliders and bodies as they are switched on and off.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Body& body);
    void Remove(Body& body);

private:
    struct Proxy {
        Collider* collider = nullptr;   // null for a free slot
        std::uint32_t serial = 0;       // new each time a collider is switched on
        Body* body = nullptr;
    };
    // What the pair test reads first, by slot, packed apart from the shapes so that the many
    // pairs it turns down cost no trip to them.
    struct Kind {
        std::uint8_t layer = 0;
        bool trigger = false;
        bool moved = false;  // its volume changed since it was switched on: not part of the fixed scenery
    };
    // A touching pair, by serials, lower first; slots to find them again.
    struct Contact {
        std::uint32_t serialA, serialB;
        int slotA, slotB;
        bool operator<(const Contact& o) const {
            return serialA != o.serialA ? serialA < o.serialA : serialB < o.serialB;
        }
        bool SamePair(const Contact& o) const { return serialA == o.serialA && serialB == o.serialB; }
    };
    struct Report {
        Contact contact;
        bool enter;
    };

    Body* FindBody(const Collider& collider) const;
    void AttachBodies();
    bool Alive(int slot, std::uint32_t serial) const;
    static bool LayersTouch(const Kind& a, const Kind& b);
    static bool SameLine(const Proxy& a, const Proxy& b);

    // The slot's shape and whether it is a trigger; the layer too when asked.
    void RefreshSlot(int slot, bool readLayer);
    const ColliderShape& shape(int slot) const { return shapes_[static_cast<std::size_t>(slot)]; }
    void RefreshShapes();
    void AskForMemory(std::size_t firstSlot, std::size_t lastSlot) const;
    // Files every collider in the grid; a body's with room for its move in `dt`.
    void BuildGrid(float dt);
    void EnsureSynced();

    void MoveBodies(float dt);
    void MoveBody(Body& body, float dt);
    void CollectBodySlots(const Body& body);
    void TranslateBody(Body& body, const Vec3& offset);
    // One pass over the solids the body overlaps (only the fixed scenery when
    // asked); true when it pushed.
    bool PushOutOfSolids(Body& body, bool fixedOnly = false);
    // Whether the solid in `slot` stops the body's volume in `own`.
    bool Stops(int own, int slot, const Body& body) const;
    // A volume that never moved since it was switched on and belongs to no body: a wall, a rock.
    bool IsFixed(int slot) const;
    // Takes the body back to where its way from `start` first entered the fixed scenery.
    void StopAtFixedScenery(Body& body, const Vec3& start);
    // Moves the body back along its way from `start` until its `own` volume is
    // clear of `slot` (unless even `start` is not).
    void BackOut(Body& body, int own, int slot, const Vec3& start);
    void KeepAboveGround(Body& body);

    void FindContacts();
    // Adds the pair of overlapping volumes to those touching now, unless one object holds the other.
    void FileContact(int slotA, int slotB);
    void ReportContacts();
    void Deliver(const Report& report);
    // Tells the components of one side; false once either collider is gone.
    bool Notify(int slot, std::uint32_t serial, int otherSlot, std::uint32_t otherSerial, bool enter);

    static std::array<LayerMask, 32>& LayerTable();
    static LayerMask& RaysPassMask();

    World& world_;
    std::vector<Proxy> proxies_;
    std::vector<ColliderShape> shapes_;     // by slot, apart so that a step's refresh writes only them
    std::vector<Kind> kinds_;               // by slot
    std::vector<int> freeSlots_;
    std::vector<int> lateSlots_;            // switched on since the grid was built
    std::vector<Body*> bodies_;
    std::vector<int> bodySlots_;            // the colliders of the body being moved
    std::vector<std::uint32_t> rayStamp_;   // by slot: the last query that tested it
    std::uint32_t rayCounter_ = 0;
    std::uint32_t nextSerial_ = 1;
    std::uint32_t layersRead_ = 0;          // the layer change count the kinds were read at
    int liveColliders_ = 0;
    BroadPhaseGrid grid_;
    std::int64_t syncedFrame_ = -1;
    std::vector<Contact> contacts_;      // touching after the last step, sorted
    std::vector<Contact> found_;         // touching now
    std::vector<Report> reports_;
};

}  // namespace tw

/*
 * Runs the fixed step: colliders' shapes are read from their objects, filed in a grid, bodies are
 * moved and pushed out of solids, and then trigger overlaps are compared with the last step's to
 * report enters and leaves. A collider lives in a slot that indexes several parallel arrays, and a
 * serial tells apart the colliders that use the same slot in turn. Ray casts share the grid and
 * shapes, refreshing them first when no step has done so in the current frame. The body methods
 * work on one shared list of the moving body's slots, so it must be collected before they are
 * called.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/Body.h"
#include "platform/scene/SceneObject.h"

namespace tw {

namespace {
constexpr float kGroundHeight = 0.f;
// A move that would need more sub-steps than this is still made in 16, each then longer than half
// the body's narrowest width.
constexpr int kMaxSubsteps = 16;
// Being pushed out of one volume can press a body into another, so the pushing is repeated up to
// this many times.
constexpr int kPushPasses = 3;
// Halvings of the way back out of a wall the body was pushed into: 1/4096 of a step's way.
constexpr int kBackOutSteps = 12;
// A body resting against a wall may overlap it by rounding: that far counts as clear of it.
constexpr float kRestingDepth = 0.01f;
// Slack around a body's swept area in the grid, for pushes out of other volumes.
constexpr float kSweepMargin = 0.5f;
constexpr float kRadToDeg = 57.29577951308232f;
// Colliders refreshed together, their memory asked for first.
constexpr std::size_t kRefreshBatch = 32;

bool IsAncestorOrSelf(const SceneObject* ancestor, const SceneObject* object) {
    for (const SceneObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

Aabb Expanded(const Aabb& box, const Vec3& by) { return {box.min - by, box.max + by}; }
}  // namespace

// Row a, bit b is set when layers a and b touch. Every pair touches until told otherwise.
std::array<LayerMask, 32>& Physics::LayerTable() {
    static std::array<LayerMask, 32> table = [] {
        std::array<LayerMask, 32> all{};
        all.fill(~LayerMask{0});
        return all;
    }();
    return table;
}

void Physics::SetLayersIgnored(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return;
    auto& table = LayerTable();
    // Both rows are kept alike, so that LayersTouch needs to look at one of them only, whichever
    // way round the pair comes.
    const LayerMask bitA = LayerMask{1} << layerA, bitB = LayerMask{1} << layerB;
    if (ignore) {
        table[static_cast<std::size_t>(layerA)] &= ~bitB;
        table[static_cast<std::size_t>(layerB)] &= ~bitA;
    } else {
        table[static_cast<std::size_t>(layerA)] |= bitB;
        table[static_cast<std::size_t>(layerB)] |= bitA;
    }
}

bool Physics::LayersIgnored(int layerA, int layerB) {
    // A layer outside 0 to 31 has no row, so it counts as ignored by all.
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return true;
    return (LayerTable()[static_cast<std::size_t>(layerA)] & (LayerMask{1} << layerB)) == 0;
}

void Physics::ResetIgnoredLayers() { LayerTable().fill(~LayerMask{0}); }

LayerMask& Physics::RaysPassMask() {
    static LayerMask mask = LayerMask{1} << kRaysPassLayer;
    return mask;
}

void Physics::SetRaysPass(int layer, bool pass) {
    // The bit of kRaysPassLayer is set from the start and cannot be changed here.
    if (layer < 0 || layer >= 32 || layer == kRaysPassLayer) return;
    const LayerMask bit = LayerMask{1} << layer;
    RaysPassMask() = pass ? (RaysPassMask() | bit) : (RaysPassMask() & ~bit);
}

Physics::Physics(World& world) : world_(world) { world_.AddFixedStepSystem(*this); }

Physics::~Physics() { world_.RemoveFixedStepSystem(*this); }

// ---- colliders and bodies coming and going

void Physics::MakeRoom(std::size_t more) {
    // Reserves for the slots in use plus `more`, so adding that many colliders at once does not
    // grow the arrays one by one. The per-slot arrays must keep the same length, and the contact
    // lists get two places a slot.
    const std::size_t slots = proxies_.size() + more;
    proxies_.reserve(slots);
    shapes_.reserve(slots);
    kinds_.reserve(slots);
    rayStamp_.reserve(slots);
    freeSlots_.reserve(slots);
    lateSlots_.reserve(slots);
    contacts_.reserve(slots * 2);
    found_.reserve(slots * 2);
    reports_.reserve(slots * 2);
    grid_.MakeRoom(static_cast<int>(slots));
}

void Physics::Add(Collider& collider) {
    // A collider that already has a slot is left alone, so adding it twice does no harm to the
    // count.
    if (collider.slot_ >= 0) return;
    int slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(proxies_.size());
        proxies_.emplace_back();
        shapes_.emplace_back();
        kinds_.emplace_back();
        rayStamp_.push_back(0);
        // Room for a contact or two per collider, so steps need not grow these.
        const std::size_t room = proxies_.size() * 2;
        if (contacts_.capacity() < room) {
            contacts_.reserve(room);
            found_.reserve(room);
            reports_.reserve(room);
        }
    }
    Proxy& p = proxies_[static_cast<std::size_t>(slot)];
    p.collider = &collider;
    // A fresh serial for each stay in a slot: contacts that still name the slot's former collider
    // no longer match it and are dropped.
    p.serial = nextSerial_++;
    p.body = FindBody(collider);
    collider.slot_ = slot;
    RefreshSlot(slot, true);
    // The refresh above compared the new bounds with whatever the slot held before, which would
    // mark a wall just added as moved. It starts out as not moved, and only later refreshes can
    // change that.
    kinds_[static_cast<std::size_t>(slot)].moved = false;
    lateSlots_.push_back(slot);   // queries see it before the grid is built again
    ++liveColliders_;
}

void Physics::Remove(Collider& collider) {
    if (collider.slot_ < 0) return;
    Proxy& p = proxies_[static_cast<std::size_t>(collider.slot_)];
    // The grid and the late list may still name this slot until the next build, which is why their
    // readers test for a null collider. Serial 0 marks the slot as empty.
    p.collider = nullptr;
    p.serial = 0;
    p.body = nullptr;
    freeSlots_.push_back(collider.slot_);
    collider.slot_ = -1;
    --liveColliders_;
}

void Physics::Add(Body& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) != bodies_.end()) return;
    bodies_.push_back(&body);
    // Colliders of the same object may have been added before their body, so every link is worked
    // out again.
    AttachBodies();
}

void Physics::Remove(Body& body) {
    std::erase(bodies_, &body);
    AttachBodies();
}

Body* Physics::FindBody(const Collider& collider) const {
    if (bodies_.empty()) return nullptr;
    // The nearest registered body going up from the collider's object wins. A body that is not
    // registered, being switched off say, is passed over and the search goes on to the parents.
    for (const SceneObject* o = &collider.owner(); o; o = o->parent())
        if (Body* body = o->FindComponent<Body>())
            if (std::find(bodies_.begin(), bodies_.end(), body) != bodies_.end()) return body;
    return nullptr;
}

void Physics::AttachBodies() {
    for (Proxy& p : proxies_)
        if (p.collider) p.body = FindBody(*p.collider);
}

bool Physics::Alive(int slot, std::uint32_t serial) const {
    // A slot alone is not enough, as it may have been freed or given to another collider since;
    // the serial must match too.
    return proxies_[static_cast<std::size_t>(slot)].serial == serial;
}

// ---- the step

void Physics::RefreshSlot(int slot, bool readLayer) {
    const Collider& c = *proxies_[static_cast<std::size_t>(slot)].collider;
    ColliderShape& shape = shapes_[static_cast<std::size_t>(slot)];
    Kind& kind = kinds_[static_cast<std::size_t>(slot)];
    // Once set, `moved` stays set until the slot is given out again, so the comparison is spared.
    // It looks at the bounds only: a volume that turns without changing them still counts as
    // unmoved.
    if (kind.moved) {
        shape = c.ComputeShape();
    } else {
        const Aabb before = shape.bounds;
        shape = c.ComputeShape();
        kind.moved = !(before.min == shape.bounds.min) || !(before.max == shape.bounds.max);
    }
    kind.trigger = c.trigger;
    if (!readLayer) return;
    const int layer = c.layer();
    // The layer indexes a table of 32 and is used as a shift, so one out of range is taken as 0.
    kind.layer = static_cast<std::uint8_t>(layer >= 0 && layer < 32 ? layer : 0);
}

void Physics::RefreshShapes() {
    // Layers hardly ever change once an object is made: read them only after one did.
    const bool readLayers = SceneObject::layerChanges() != layersRead_;
    layersRead_ = SceneObject::layerChanges();
    for (std::size_t first = 0; first < proxies_.size(); first += kRefreshBatch) {
        const std::size_t last = std::min(proxies_.size(), first + kRefreshBatch);
        AskForMemory(first, last);
        for (std::size_t slot = first; slot < last; ++slot)
            if (proxies_[slot].collider) RefreshSlot(static_cast<int>(slot), readLayers);
    }
}

void Physics::AskForMemory(std::size_t first, std::size_t last) const {
    // Colliders, their objects and the objects' parents lie all over the heap: asking for a
    // batch's memory a level at a time lets the waits overlap instead of coming one by one.
    for (std::size_t slot = first; slot < last; ++slot)
        if (const Collider* c = proxies_[slot].collider) __builtin_prefetch(c);
    for (std::size_t slot = first; slot < last; ++slot)
        if (const Collider* c = proxies_[slot].collider) __builtin_prefetch(&c->owner());
    for (std::size_t slot = first; slot < last; ++slot)
        if (const Collider* c = proxies_[slot].collider)
            if (const SceneObject* parent = c->owner().parent()) __builtin_prefetch(parent);
}

void Physics::BuildGrid(float dt) {
    // With `dt` 0 the bare bounds are filed, as nothing is about to move.
    grid_.Clear(static_cast<int>(proxies_.size()));
    for (std::size_t slot = 0; slot < proxies_.size(); ++slot) {
        const Proxy& p = proxies_[slot];
        if (!p.collider) continue;
        Aabb area = shapes_[slot].bounds;
        if (p.body && dt > 0) {
            // Room for where the body may get to in this step.
            const Body& b = *p.body;
            const Vec3 gravity{0, b.affectedByGravity ? kGravity : 0.f, 0};
            // The same sum MoveBody will make, so the area covers the move it is going to try. At
            // 10 units a second and a step of 0.02 the box grows by 0.2 + 0.5 = 0.7 on both sides
            // of that axis. Height is left out, since the grid knows only x and z.
            const Vec3 v = b.velocity + (b.acceleration_ + gravity) * dt;
            const Vec3 reach{std::fabs(v.x) * dt + kSweepMargin, 0.f, std::fabs(v.z) * dt + kSweepMargin};
            area = Expanded(area, reach);
        }
        grid_.Insert(static_cast<int>(slot), area);
    }
    grid_.Build();
    // The late colliders are now in the grid like the others.
    lateSlots_.clear();
}

void Physics::FixedStep(float dt) {
    // The order matters: bodies need fresh shapes and a grid with room for their moves, and
    // contacts are found where the bodies ended up. Reports come last, because handlers may add or
    // remove colliders and the search must be over by then.
    RefreshShapes();
    BuildGrid(dt);
    MoveBodies(dt);
    // Ray casts later in this frame, those from contact handlers included, use the shapes of this
    // step instead of refreshing all again.
    syncedFrame_ = world_.clock().frameCount;
    FindContacts();
    ReportContacts();
}

void Physics::RefreshVolumes() {
    RefreshShapes();
    BuildGrid(0.f);
    syncedFrame_ = world_.clock().frameCount;
}

void Physics::EnsureSynced() {
    // Refreshes at most once for each frame count, however many rays are cast in it.
    if (syncedFrame_ != world_.clock().frameCount) RefreshVolumes();
}

// ---- bodies

void Physics::MoveBodies(float dt) {
    bool outgrewGrid = false;
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        MoveBody(*bodies_[i], dt);
        // `bodySlots_` still holds the slots of the body just moved. Its shapes must lie within
        // the cells they were filed under, or the contact search would miss pairs.
        for (int slot : bodySlots_)
            if (!grid_.rangeOf(slot).Contains(grid_.RangeOf(shape(slot).bounds))) outgrewGrid = true;
    }
    // A body pushed further than its room in the grid: file everything again.
    if (outgrewGrid) BuildGrid(0.f);
}

void Physics::CollectBodySlots(const Body& body) {
    bodySlots_.clear();
    for (std::size_t slot = 0; slot < proxies_.size(); ++slot)
        if (proxies_[slot].collider && proxies_[slot].body == &body) bodySlots_.push_back(static_cast<int>(slot));
}

void Physics::TranslateBody(Body& body, const Vec3& offset) {
    Transform& t = body.transform();
    // The colliders follow through the transform, and their shapes are read again at once so that
    // the next overlap test sees the new place. `bodySlots_` must belong to this body.
    t.SetWorldPosition(t.worldPosition() + offset);
    for (int slot : bodySlots_) RefreshSlot(slot, false);
}

void Physics::MoveBody(Body& body, float dt) {
    CollectBodySlots(body);
    const Vec3 gravity{0, body.affectedByGravity ? kGravity : 0.f, 0};
    // Velocity changes before the position does, so this step's move already has this step's
    // acceleration in it. The acceleration is then cleared, as it counts for one step only.
    body.velocity += (body.acceleration_ + gravity) * dt;
    body.acceleration_ = Vec3::Zero();

    const float spin = body.angularVelocity.Length();
    if (spin > 0.f) {
        Transform& t = body.transform();
        // The turn is about a world axis, so it goes on the left of the present rotation.
        // Normalizing keeps rounding from building up over many steps. No spin means no axis,
        // hence the test above.
        t.SetWorldRotation((Quat::AngleAxis(spin * dt * kRadToDeg, body.angularVelocity) * t.worldRotation()).Normalized());
        for (int slot : bodySlots_) RefreshSlot(slot, false);
    }
    const Vec3 start = body.transform().worldPosition();

    // Short enough moves that no wall is jumped over: half the body's narrowest width.
    float narrowest = INFINITY;
    // Only solid colliders are stopped by walls, so triggers do not shorten the sub-steps. With no
    // solid at all `narrowest` stays infinite and the move is made in one go.
    for (int slot : bodySlots_) {
        if (!kinds_[static_cast<std::size_t>(slot)].trigger)
            narrowest = std::min(narrowest, shape(slot).FootprintRadius());
    }
    const Vec3 move = body.velocity * dt;
    const float flat = std::sqrt(move.x * move.x + move.z * move.z);
    int substeps = 1;
    // A move of 1.2 with a narrowest half width of 0.5 gives 1.2 / 0.25 = 4.8, so 5 sub-steps.
    // Height does not count, as solids push only sideways.
    if (narrowest < INFINITY && narrowest > 0.f)
        substeps = std::clamp(static_cast<int>(std::ceil(flat / (narrowest * 0.5f))), 1, kMaxSubsteps);
    bool settled = true, pushed = false;
    for (int s = 0; s < substeps; ++s) {
        TranslateBody(body, move / static_cast<float>(substeps));
        // Each sub-step has to be settled afresh. What counts after the loop is whether the last
        // one ended with a pass that pushed nothing.
        settled = false;
        for (int pass = 0; pass < kPushPasses && !settled; ++pass) {
            settled = !PushOutOfSolids(body);
            pushed |= !settled;
        }
    }
    // Squeezed between something that moves and the fixed scenery (a tank driving
    // into the body against a wall), the scenery has the last word.
    for (int pass = 0; pass < kPushPasses && !settled; ++pass) settled = !PushOutOfSolids(body, true);
    // Only a push can have carried the body to the far side of a wall, so a body that met nothing
    // skips this check.
    if (pushed) StopAtFixedScenery(body, start);
    // Comes last, since the pushes above act on the ground plane and leave the height alone.
    KeepAboveGround(body);
}

bool Physics::IsFixed(int slot) const {
    // Fixed means without a body and not seen to move since it was added. A wall that has moved
    // once is treated as a moving thing from then on.
    return !proxies_[static_cast<std::size_t>(slot)].body && !kinds_[static_cast<std::size_t>(slot)].moved;
}

bool Physics::PushOutOfSolids(Body& body, bool fixedOnly) {
    bool pushed = false;
    for (int own : bodySlots_) {
        if (kinds_[static_cast<std::size_t>(own)].trigger) continue;
        // The grid can name a volume once for each cell it shares. A new stamp for each search
        // lets every volume be tried once without clearing an array; ray casts draw from the same
        // counter.
        const std::uint32_t stamp = ++rayCounter_;
        grid_.ForEachNear(shape(own).bounds, [&](int slot) {
            std::uint32_t& seen = rayStamp_[static_cast<std::size_t>(slot)];
            if (seen == stamp) return;
            seen = stamp;
            if (!Stops(own, slot, body) || (fixedOnly && !IsFixed(slot))) return;
            Vec3 push;
            if (!shape(own).GroundPushOut(shape(slot), push)) return;
            // This moves the body while the grid is still being walked, through cells chosen from
            // its earlier place. What it is pushed into beyond them is left to the next pass.
            TranslateBody(body, push);
            // Slide: keep only the motion along the obstacle.
            const float length = push.Length();
            if (length > 0.f) {
                const Vec3 normal = push / length;
                const float into = Dot(body.velocity, normal);
                // Only motion into the obstacle is taken away. With a push along +x and a velocity
                // of (-3, 0, 2), `into` is -3 and (0, 0, 2) remains; a body already moving away
                // keeps its speed.
                if (into < 0.f) body.velocity -= normal * into;
            }
            pushed = true;
        });
    }
    return pushed;
}

bool Physics::Stops(int own, int slot, const Body& body) const {
    const Proxy& other = proxies_[static_cast<std::size_t>(slot)];
    const Kind& otherKind = kinds_[static_cast<std::size_t>(slot)];
    // A body's own colliders do not stop it, nor do triggers or slots emptied since the grid was
    // built.
    if (!other.collider || otherKind.trigger || other.body == &body) return false;
    return LayersTouch(kinds_[static_cast<std::size_t>(own)], otherKind) &&
           !SameLine(proxies_[static_cast<std::size_t>(own)], other);
}

void Physics::StopAtFixedScenery(Body& body, const Vec3& start) {
    // Pushed hard enough, the shortest way out of a wall is through it, or round
    // its end at a corner: where the body's way from `start` enters the fixed
    // scenery, it is taken back to the last place on that way clear of it.
    const Vec3 now = body.transform().worldPosition();
    const Vec3 way{now.x - start.x, 0.f, now.z - start.z};
    const float length = way.Length();
    if (length <= 0.f) return;
    for (int own : bodySlots_) {
        if (kinds_[static_cast<std::size_t>(own)].trigger) continue;
        const Aabb& mine = shape(own).bounds;
        // Follows the middle of this collider along the step's way on the ground, from where it
        // would have been at `start` to where it is now.
        const Ray ray((mine.min + mine.max) * 0.5f - way, way);
        float nearest = length;
        int entered = -1;
        const std::uint32_t stamp = ++rayCounter_;
        // Covers the collider at both ends of the way, so that walls it has passed entirely are
        // found too.
        const Aabb swept{{std::min(mine.min.x, mine.min.x - way.x), mine.min.y, std::min(mine.min.z, mine.min.z - way.z)},
                         {std::max(mine.max.x, mine.max.x - way.x), mine.max.y, std::max(mine.max.z, mine.max.z - way.z)}};
        grid_.ForEachNear(swept, [&](int slot) {
            std::uint32_t& seen = rayStamp_[static_cast<std::size_t>(slot)];
            if (seen == stamp) return;
            seen = stamp;
            if (!Stops(own, slot, body) || !IsFixed(slot)) return;
            float distance;
            Vec3 normal;
            // `nearest` shrinks with each hit, so the first wall on the way is the one that
            // remains.
            if (shape(slot).CastRay(ray, nearest, distance, normal)) {
                nearest = distance;
                entered = slot;
            }
        });
        if (entered < 0) continue;
        // Puts the collider's middle where the ray entered. With a way of 2 and an entry at 1.5
        // the factor is -0.25, which moves the body back by 0.5. It still overlaps the wall there,
        // and BackOut takes it the rest of the way.
        TranslateBody(body, way * (nearest / length - 1.f));
        BackOut(body, own, entered, start);
        return;
    }
}

void Physics::BackOut(Body& body, int own, int slot, const Vec3& start) {
    const Vec3 from = body.transform().worldPosition();
    const Vec3 way{start.x - from.x, 0.f, start.z - from.z};
    // Testing a place moves the body there: share 0 is where it was on entry to this method, share
    // 1 is above or below `start`. Each offset is taken from the present position, so the trials
    // do not add up.
    const auto clearAt = [&](float share) {
        TranslateBody(body, from + way * share - body.transform().worldPosition());
        Vec3 push;
        return !shape(own).GroundPushOut(shape(slot), push) || push.Length() <= kRestingDepth;
    };
    // The trial itself has put the body back at its starting x and z, and there it stays.
    if (!clearAt(1.f)) return;  // it began the step in there: nowhere better to go
    float low = 0.f, high = 1.f;  // overlapping at low, clear at high
    for (int i = 0; i < kBackOutSteps; ++i) {
        // Halves the gap while keeping one end overlapping and the other clear. On a way of 1
        // unit, twelve rounds leave it within about 0.00024 of the wall's edge.
        const float middle = (low + high) * 0.5f;
        (clearAt(middle) ? high : low) = middle;
    }
    // The last trial may have been an overlapping one, so the body is set down at the clear end
    // again.
    clearAt(high);
    const float length = way.Length();
    if (length <= 0.f) return;
    const Vec3 out = way / length;
    // `out` points back to the start, so a negative share is motion on towards the wall; that is
    // removed and sliding along it is kept.
    const float into = Dot(body.velocity, out);
    if (into < 0.f) body.velocity -= out * into;
}

void Physics::KeepAboveGround(Body& body) {
    float lowest = INFINITY;
    // Triggers count here as well as solids. A body without colliders is held by its object's
    // position instead. With the lowest point at -0.3 the body is lifted by 0.3, and only a
    // falling speed is cancelled.
    for (int slot : bodySlots_) lowest = std::min(lowest, shape(slot).bounds.min.y);
    if (lowest == INFINITY) lowest = body.transform().worldPosition().y;
    if (lowest >= kGroundHeight) return;
    TranslateBody(body, {0.f, kGroundHeight - lowest, 0.f});
    if (body.velocity.y < 0.f) body.velocity.y = 0.f;
}

// ---- contacts

bool Physics::LayersTouch(const Kind& a, const Kind& b) {
    return (LayerTable()[static_cast<std::size_t>(a.layer)] & (LayerMask{1} << b.layer)) != 0;
}

bool Physics::SameLine(const Proxy& a, const Proxy& b) {
    const SceneObject* objectA = &a.collider->owner();
    const SceneObject* objectB = &b.collider->owner();
    // True for one object, or when one is somewhere above the other in the tree. Two children of
    // the same parent are not in line, so they can touch.
    return IsAncestorOrSelf(objectA, objectB) || IsAncestorOrSelf(objectB, objectA);
}

void Physics::FileContact(int slotA, int slotB) {
    const Proxy& a = proxies_[static_cast<std::size_t>(slotA)];
    const Proxy& b = proxies_[static_cast<std::size_t>(slotB)];
    if (SameLine(a, b)) return;
    // The lower serial goes first, whichever way round the grid gave the pair, so the same two
    // colliders compare as the same contact from step to step.
    if (a.serial < b.serial) found_.push_back({a.serial, b.serial, slotA, slotB});
    else found_.push_back({b.serial, a.serial, slotB, slotA});
}

void Physics::FindContacts() {
    found_.clear();
    grid_.ForEachPair([&](int slotA, int slotB) {
        const Kind& kindA = kinds_[static_cast<std::size_t>(slotA)];
        const Kind& kindB = kinds_[static_cast<std::size_t>(slotB)];
        // Two solids make no contact to report; one of the two must be a trigger. The cheap tests
        // come before the shapes are compared.
        if ((!kindA.trigger && !kindB.trigger) || !LayersTouch(kindA, kindB)) return;
        if (shape(slotA).Overlaps(shape(slotB))) FileContact(slotA, slotB);
    });
    // Both lists must be in the same order for the two walks below, which step through them side
    // by side. The old one was sorted when it was found.
    std::sort(found_.begin(), found_.end());

    // Leaves first, so a volume that slides from one wall onto the next ends up touching.
    reports_.clear();
    // If the last step had pairs (1,4) and (2,5) and this one has (2,5) and (3,6), this walk
    // reports a leave for (1,4) and the next an enter for (3,6). (2,5) is in both and stays quiet.
    std::size_t i = 0, j = 0;
    while (i < contacts_.size()) {
        while (j < found_.size() && found_[j] < contacts_[i]) ++j;
        const Contact& old = contacts_[i++];
        if (j < found_.size() && found_[j].SamePair(old)) continue;
        // A collider switched off since ends its contacts silently.
        if (Alive(old.slotA, old.serialA) && Alive(old.slotB, old.serialB)) reports_.push_back({old, false});
    }
    i = 0;
    j = 0;
    while (j < found_.size()) {
        while (i < contacts_.size() && contacts_[i] < found_[j]) ++i;
        const Contact& now = found_[j++];
        if (i < contacts_.size() && contacts_[i].SamePair(now)) continue;
        reports_.push_back({now, true});
    }
    // This step's pairs become the ones to compare with next time, and the old list's memory is
    // used again.
    contacts_.swap(found_);
}

void Physics::ReportContacts() {
    for (std::size_t i = 0; i < reports_.size(); ++i) Deliver(reports_[i]);
}

bool Physics::Notify(int slot, std::uint32_t serial, int otherSlot, std::uint32_t otherSerial, bool enter) {
    // Handlers may switch colliders off or hand objects back to a pool; look
    // both up again before every call so no one hears of a collider that is gone.
    for (int i = 0;; ++i) {
        if (!Alive(slot, serial) || !Alive(otherSlot, otherSerial)) return false;
        SceneObject& object = proxies_[static_cast<std::size_t>(slot)].collider->owner();
        // The count is read again on each round, since a handler may have changed the object's
        // components.
        if (i >= object.componentCount()) return true;
        Collider& other = *proxies_[static_cast<std::size_t>(otherSlot)].collider;
        Component& listener = object.ComponentAt(i);
        if (enter) listener.OnContactEnter(other);
        else listener.OnContactLeave(other);
    }
}

void Physics::Deliver(const Report& report) {
    const Contact& c = report.contact;
    // The collider added earlier hears first. If one of its handlers removes either collider, the
    // other side is not told.
    if (Notify(c.slotA, c.serialA, c.slotB, c.serialB, report.enter))
        Notify(c.slotB, c.serialB, c.slotA, c.serialA, report.enter);
}

// ---- ray casts

bool Physics::CastRay(const Ray& ray, RayHit& hit, float maxDistance, LayerMask layerMask) {
    World* world = World::Current();
    // With no current world there is nothing to hit, and `hit` is left as it was.
    return world && world->Service<Physics>().Cast(ray, hit, maxDistance, layerMask);
}

bool Physics::CastRay(const Vec3& origin, const Vec3& direction, RayHit& hit, float maxDistance,
                      LayerMask layerMask) {
    return CastRay(Ray(origin, direction), hit, maxDistance, layerMask);
}

bool Physics::Cast(const Ray& ray, RayHit& hit, float maxDistance, LayerMask layerMask) {
    // Written as a negation so that a distance that is not a number is turned away too.
    if (ray.direction.SqrLength() == 0.f || !(maxDistance > 0.f)) return false;
    EnsureSynced();
    const std::uint32_t stamp = ++rayCounter_;
    int bestSlot = -1;
    float best = maxDistance;
    Vec3 bestNormal;
    const auto test = [&](int slot, float& bound) {
        std::uint32_t& seen = rayStamp_[static_cast<std::size_t>(slot)];
        if (seen == stamp) return;
        seen = stamp;
        const Proxy& p = proxies_[static_cast<std::size_t>(slot)];
        // Triggers are hit like solids; only the layer mask decides what a ray can meet.
        if (!p.collider || !(layerMask & (LayerMask{1} << kinds_[static_cast<std::size_t>(slot)].layer))) return;
        float distance;
        Vec3 normal;
        if (!shape(slot).CastRay(ray, best, distance, normal) || distance > best) return;
        best = distance;
        // Lowering the bound lets the grid stop at the first cell that begins beyond this hit.
        // `best` is kept apart, as it also limits the colliders tried after the grid.
        bound = distance;
        bestSlot = slot;
        bestNormal = normal;
    };
    grid_.ForEachAlongRay(ray, maxDistance, test);
    // Fields such as a box's size are often set just after the collider is added.
    float unused = best;
    for (int slot : lateSlots_) {
        if (!proxies_[static_cast<std::size_t>(slot)].collider) continue;
        // Reads the shape and layer again, as the ones taken on adding may be out of date by now.
        RefreshSlot(slot, true);
        test(slot, unused);
    }
    if (bestSlot < 0) return false;
    hit.collider = proxies_[static_cast<std::size_t>(bestSlot)].collider;
    hit.distance = best;
    hit.point = ray.PointAt(best);
    hit.normal = bestNormal;
    return true;
}

}  // namespace tw

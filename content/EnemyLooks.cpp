/*
 * Builds the visible bodies of the enemy tanks from simple boxes and cylinders, and the animation
 * clips that move them. A table row chosen by kind gives sizes, colours and gun counts, and small
 * helpers turn it into named child nodes under the root. Ordinary and Boss return the hull size
 * and the muzzle, turret and flash nodes that firing and collision need. The clips find nodes by
 * path, so the names given while building and the paths in the clips must change together, and the
 * matching body must be built under the same root.
 */
#include "content/EnemyLooks.h"

#include <memory>
#include <string>

#include "platform/render/Material.h"
#include "platform/render/MeshDrawable.h"
#include "platform/render/Meshes.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/ClipPlayer.h"

namespace tw {

namespace {

constexpr float kGround = -0.5f;  // the roots stand half a unit above the ground

// The hull's width and length are outer sizes with the tracks included, while its height is that
// of the body box alone. A square turret uses turretRadius as a half size.
struct OrdinaryLook {
    Vec3 hull;
    Color body, dark, turret;
    float turretRadius;
    bool roundTurret;
    int barrels;
    float barrelSpread;  // degrees between fanned barrels; 0 lays them side by side
    float barrelLength;
    float barrelWidth;
};

const OrdinaryLook& OrdinaryLookOf(int kind) {
    static const OrdinaryLook looks[] = {
        // 1 light: small and orange, one short gun
        {{2.8f, 0.7f, 3.6f}, Color::Rgb(0xf08a24), Color::Rgb(0x4a2e16), Color::Rgb(0xffb866), 0.8f, true, 1, 0, 1.8f, 0.28f},
        // 2 medium: red, twin guns side by side
        {{3.4f, 0.8f, 4.4f}, Color::Rgb(0xd63a2f), Color::Rgb(0x3e1814), Color::Rgb(0xf0705a), 1.0f, false, 2, 0, 2.2f, 0.3f},
        // 3 heavy: big, dark wine-red, three fanned guns
        {{4.4f, 1.0f, 5.6f}, Color::Rgb(0x8a2634), Color::Rgb(0x1a1618), Color::Rgb(0x34282c), 1.3f, false, 3, 16, 2.6f, 0.4f},
        // 4 mine layer: low, wide, yellow and black, four guns around a spinning turret
        {{3.8f, 0.6f, 4.0f}, Color::Rgb(0xf2c230), Color::Rgb(0x1c1c1c), Color::Rgb(0x262626), 1.0f, true, 4, 90, 1.3f, 0.3f},
        // 5 TNT: white, with its red charge in place of a turret
        {{3.0f, 0.7f, 3.6f}, Color::Rgb(0xece6da), Color::Rgb(0x363636), Color::Rgb(0xe0201c), 0, false, 0, 0, 0, 0},
    };
    // Kind 5 gives index 4, and kind 6 would wrap round to the light tank. The kind must be at
    // least 1, as a negative remainder is no valid index.
    return looks[(kind - 1) % 5];
}

// Size is the boss's full width in units, and nearly all other measures are derived from it. Pairs
// count guns per side, so two cannon pairs mean four cannons.
struct BossLook {
    float size;
    Color body, dark, glow;
    int cannonPairs, launcherPairs;
    bool roundTurret, fins;
};

const BossLook& BossLookOf(int kind) {
    static const BossLook looks[] = {
        {6.0f, Color::Rgb(0x9b1b1b), Color::Rgb(0x2a1414), Color::Rgb(0xffc040), 1, 1, false, false},  // 101
        {6.4f, Color::Rgb(0xb8561c), Color::Rgb(0x2e1c10), Color::Rgb(0xffe060), 1, 2, true, false},   // 102
        {6.8f, Color::Rgb(0x5b2a8a), Color::Rgb(0x1c1028), Color::Rgb(0xe070ff), 2, 1, false, true},   // 103
        {7.0f, Color::Rgb(0x1c7c7a), Color::Rgb(0x0e2626), Color::Rgb(0x60fff0), 2, 2, true, true},    // 104
        {7.4f, Color::Rgb(0x2c2c32), Color::Rgb(0x121214), Color::Rgb(0xffb020), 2, 2, false, true},   // 105
        {7.8f, Color::Rgb(0xdce6ee), Color::Rgb(0x4a5a6a), Color::Rgb(0x40a8ff), 2, 3, true, true},    // 106
        {8.4f, Color::Rgb(0xa0207c), Color::Rgb(0x2a0a22), Color::Rgb(0x70ff70), 3, 3, false, true},   // 107
    };
    // The rows run from 101 to 107, and 108 would wrap round to the first. Kinds below 101 must
    // not reach this table.
    return looks[(kind - 101) % 7];
}

// Each call makes a new material, so changing the colour of one part does not touch another part
// or another tank.
MaterialPtr Paint(const Color& color, Shading shading = Shading::Flat) {
    return std::make_shared<Material>(shading, color);
}

// The node becomes a child of parent and its position is local to it. Yaw is in degrees about the
// vertical axis.
SceneObject& Node(SceneObject& parent, const std::string& name, const Vec3& at, float yaw = 0) {
    SceneObject& node = parent.world().CreateObject(name, &parent);
    node.transform().SetLocalPosition(at);
    if (yaw != 0) node.transform().SetLocalEuler({0, yaw, 0});
    return node;
}

SceneObject& Part(SceneObject& parent, const std::string& name, MeshPtr mesh, const Color& color, const Vec3& at,
                  Shading shading = Shading::Flat) {
    SceneObject& part = Node(parent, name, at);
    part.Attach<MeshDrawable>(std::move(mesh), Paint(color, shading));
    return part;
}

// The outer face of each track is flush with the hull's width: at 2.8 wide, a track is centred
// 1.05 from the middle and covers 0.7 to 1.4. Half the height is added to kGround so that it rests
// on the ground.
void AddTracks(SceneObject& parent, const Vec3& hull, const Color& dark, float height) {
    const Vec3 size{0.7f, height, hull.z + 0.2f};
    for (const float side : {-1.f, 1.f})
        Part(parent, "track", Meshes::Box(size), dark, {side * (hull.x / 2 - size.x / 2), kGround + height / 2, 0});
}

void AddTurretTop(SceneObject& turret, const OrdinaryLook& look) {
    const float height = 0.5f;
    Part(turret, "top",
         look.roundTurret ? Meshes::Cylinder(look.turretRadius, height, 10)
                          : Meshes::Box({look.turretRadius * 1.8f, height, look.turretRadius * 2.0f}),
         look.turret, Vec3::Zero());
}

// Barrels on the turret, each with its muzzle at the tip and at the shells' height.
void AddBarrels(SceneObject& turret, const OrdinaryLook& look, float turretY, EnemyParts& parts) {
    for (int i = 0; i < look.barrels; ++i) {
        // Numbers the barrels symmetrically about zero. Three barrels give -1, 0 and 1, so a
        // spread of 16 turns them by -16, 0 and 16 degrees; four at 90 give -135, -45, 45 and 135.
        // Two with no spread give -0.5 and 0.5 and are set 0.3 to either side instead.
        const float centred = static_cast<float>(i) - static_cast<float>(look.barrels - 1) / 2;
        const float yaw = look.barrelSpread * centred;
        const float sideways = look.barrelSpread == 0 ? centred * 0.6f : 0;
        SceneObject& pivot = Node(turret, "gun" + std::to_string(i), {sideways, 0, 0}, yaw);
        const float start = look.turretRadius * 0.7f;
        Part(pivot, "barrel", Meshes::Box({look.barrelWidth, look.barrelWidth, look.barrelLength}),
             LerpColor(look.turret, Color::Black(), 0.45f), {0, 0.05f, start + look.barrelLength / 2});
        // The turret's height is taken off because the muzzle's position is local to it; shots
        // thus start at kMuzzleHeight above the root, however tall the hull is. As a child of the
        // pivot, the muzzle turns with its barrel.
        SceneObject& muzzle = Node(pivot, "muzzle", {0, EnemyLooks::kMuzzleHeight - turretY, start + look.barrelLength});
        parts.muzzles.push_back(&muzzle.transform());
    }
}

// The sum kGround + 0.3 + hull height repeats the hull top worked out in Ordinary, so a change to
// the 0.3 there has to be made here as well. The mines lie at the rear edge, and the stripes step
// back 0.7 at a time from near the front.
void AddMineRack(SceneObject& root, const OrdinaryLook& look) {
    for (int i = 0; i < 3; ++i)
        Part(root, "mine", Meshes::Cylinder(0.45f, 0.25f, 8), Color::Rgb(0x3a3a30),
             {(static_cast<float>(i) - 1) * 1.0f, kGround + 0.3f + look.hull.y + 0.15f, -look.hull.z / 2 + 0.6f});
    // Hazard stripes across the hull.
    for (int i = 0; i < 3; ++i)
        Part(root, "stripe", Meshes::Box({look.hull.x - 0.75f, 0.05f, 0.35f}), look.dark,
             {0, kGround + 0.3f + look.hull.y + 0.02f, look.hull.z / 2 - 0.5f - 0.7f * static_cast<float>(i)});
}

// The crate is centred on the charge node, so scaling that node swells it evenly about its middle
// and carries the bands, fuse and light along. At 1.3 high it hangs 0.05 above the hull top. The
// bands are 0.05 wider than the crate so that they show on its sides.
void AddCharge(SceneObject& root, const OrdinaryLook& look, float top) {
    SceneObject& charge = Node(root, "charge", {0, top + 0.7f, -0.2f});
    Part(charge, "crate", Meshes::Box({1.9f, 1.3f, 1.9f}), look.turret, Vec3::Zero());
    for (const float y : {-0.35f, 0.35f})
        Part(charge, "band", Meshes::Box({1.95f, 0.16f, 1.95f}), Color::Rgb(0xfff4dc), {0, y, 0});
    Part(charge, "fuse", Meshes::Cylinder(0.08f, 0.8f, 5), Color::Rgb(0x202020), {0, 1.0f, 0});
    Part(charge, "light", Meshes::Box({0.4f, 0.4f, 0.4f}), Color::Rgb(0xffe040), {0, 1.45f, 0}, Shading::Unlit);
}

}  // namespace

EnemyParts EnemyLooks::Ordinary(SceneObject& root, int kind) {
    const OrdinaryLook& look = OrdinaryLookOf(kind);
    EnemyParts parts;
    // The returned hull is the size for the collision box, not the drawn one. The extra 0.6 covers
    // the 0.3 below the body and a little above it: a body 0.7 high gives 1.3.
    parts.hull = {look.hull.x, look.hull.y + 0.6f, look.hull.z};
    AddTracks(root, look.hull, look.dark, 0.7f);
    const float hullBottom = kGround + 0.3f;
    // The body is 1.2 narrower than the outer width while the two tracks take up 1.4, so it
    // reaches 0.1 into each track and leaves no gap.
    Part(root, "hull", Meshes::Box({look.hull.x - 1.2f, look.hull.y, look.hull.z - 0.2f}), look.body,
         {0, hullBottom + look.hull.y / 2, 0});
    // A lighter deck plate so the hull reads from above.
    Part(root, "deck", Meshes::Box({look.hull.x - 1.6f, 0.06f, look.hull.z * 0.55f}), LerpColor(look.body, Color::White(), 0.25f),
         {0, hullBottom + look.hull.y + 0.03f, -look.hull.z * 0.12f});
    const float top = hullBottom + look.hull.y;
    // The TNT tank stops here, without a turret: its muzzle list stays empty and no carriage is
    // set.
    if (kind == 5) {
        AddCharge(root, look, top);
        return parts;
    }
    const float turretY = top + 0.25f;
    SceneObject& turret = Node(root, "turret", {0, turretY, 0.1f});
    AddTurretTop(turret, look);
    AddBarrels(turret, look, turretY, parts);
    // Everything that must turn with the guns hangs under this node. The mine rack is attached to
    // the root instead and stays put when the turret spins.
    parts.carriage = &turret.transform();
    if (kind == 4) AddMineRack(root, look);
    return parts;
}

EnemyParts EnemyLooks::Boss(SceneObject& root, int kind) {
    const BossLook& look = BossLookOf(kind);
    const float s = look.size;
    EnemyParts parts;
    parts.hull = {s, 2.4f, s * 1.15f};
    // The shadow stays on the ground while the body lifts off.
    Part(root, "shadow", Meshes::Cylinder(s * 0.62f, 0.02f, 14), Color::Rgb(0x000000, 0.35f), {0, kGround + 0.02f, 0},
         Shading::Unlit);
    // All visible parts but the shadow go under this node, since the clips lift and tilt it while
    // the root, with its collision box, stays where it is.
    SceneObject& body = Node(root, "body", Vec3::Zero());
    const Vec3 hull{s, 1.2f, s * 1.15f};
    AddTracks(body, hull, look.dark, 1.0f);
    Part(body, "hull", Meshes::Box({s - 1.5f, 1.2f, hull.z}), look.body, {0, kGround + 0.5f + 0.6f, 0});
    Part(body, "armour", Meshes::Box({s - 2.4f, 0.5f, hull.z * 0.7f}), LerpColor(look.body, Color::White(), 0.2f),
         {0, kGround + 1.1f + 0.25f + 0.1f, -0.3f});
    for (const float side : {-1.f, 1.f})
        Part(body, "glow", Meshes::Box({0.25f, 0.4f, hull.z * 0.6f}), look.glow, {side * (s / 2 + 0.1f), kGround + 0.8f, 0},
             Shading::Unlit);
    if (look.fins)
        for (const float side : {-1.f, 1.f})
            Part(body, "fin", Meshes::Box({0.3f, 1.2f, 1.6f}), look.dark, {side * (s / 2 - 1.2f), kGround + 2.2f, -hull.z / 2 + 0.9f});

    const float turretY = kGround + 2.2f;
    SceneObject& turret = Node(body, "turret", {0, turretY, 0.4f});
    const float tr = s * 0.24f;
    Part(turret, "top", look.roundTurret ? Meshes::Cylinder(tr, 0.9f, 12) : Meshes::Box({tr * 2, 0.9f, tr * 2.2f}), look.dark,
         Vec3::Zero());
    Part(turret, "eye", Meshes::Box({tr * 1.2f, 0.2f, 0.4f}), look.glow, {0, 0.3f, tr}, Shading::Unlit);
    SceneObject& cannons = Node(turret, "cannons", Vec3::Zero());
    const float length = s * 0.5f;
    for (int i = 0; i < look.cannonPairs; ++i) {
        for (const float side : {-1.f, 1.f}) {
            // The pairs spread outwards from the middle: 0.45, then 1.0, then 1.55 to each side.
            const float x = side * (0.45f + 0.55f * static_cast<float>(i));
            Part(cannons, "cannon", Meshes::Box({0.35f, 0.35f, length}), Color::Rgb(0x1a1a1a), {x, 0, tr + length / 2});
            // The muzzle hangs from the root and not from the cannon, so neither the body's lift
            // nor the recoil moves the point where shots start. Its position is therefore in root
            // units, and the 0.4 repeats the turret's own forward offset; both must change
            // together.
            const Vec3 tip{x, EnemyLooks::kMuzzleHeight, 0.4f + tr + length};
            SceneObject& muzzle = Node(root, "cannonMuzzle", tip);
            (side < 0 ? parts.cannonL : parts.cannonR).push_back(&muzzle.transform());
            // Only the innermost pair gets flashes, so each boss has exactly two, left before
            // right, however many cannons it carries. They start disabled and are returned in
            // parts to be switched on from there.
            if (i == 0) {
                SceneObject& flame = Part(cannons, "flash", Meshes::Box({0.9f, 0.5f, 1.3f}), Color::Rgb(0xfff0a0), {x, 0, tr + length + 0.6f},
                                          Shading::Unlit);
                MeshDrawable* drawable = flame.FindComponent<MeshDrawable>();
                drawable->SetEnabled(false);
                parts.flashes.push_back(drawable);
            }
        }
    }
    // Launcher pods on both flanks; every pair fires from its own tube.
    for (const float side : {-1.f, 1.f}) {
        const float x = side * (s / 2 - 0.2f);
        Part(body, "pod", Meshes::Box({1.0f, 0.9f, 2.2f}), look.dark, {x, kGround + 1.9f, 0.8f});
        for (int i = 0; i < look.launcherPairs; ++i) {
            // The pod is centred at 0.8 and is 2.2 long, so this puts the tubes at its front face.
            // Odd tubes sit 0.3 higher than even ones, and dx spreads them about the pod's middle:
            // three tubes give -0.25, 0 and 0.25.
            const float z = 0.8f + 1.1f;
            const float y = kGround + 1.7f + 0.3f * static_cast<float>(i % 2);
            const float dx = 0.25f * static_cast<float>(i - (look.launcherPairs - 1) / 2.f);
            Part(body, "tube", Meshes::Box({0.22f, 0.22f, 0.3f}), look.glow, {x + dx, y, z}, Shading::Unlit);
            SceneObject& muzzle = Node(root, "launcherMuzzle", {x + dx, EnemyLooks::kMuzzleHeight, z + 0.3f});
            (side < 0 ? parts.launcherL : parts.launcherR).push_back(&muzzle.transform());
        }
    }
    return parts;
}

// Scales of parent and child multiply: in "stop" the light ends at 2 times 1.15, or 2.3 times its
// built size. "stop" leaves the charge at 1.15, which is where "explode" starts, so playing one
// after the other shows no jump in the crate.
void EnemyLooks::AddTntClips(SceneObject& root) {
    ClipPlayer& player = root.Attach<ClipPlayer>();
    auto walk = std::make_shared<AnimationClip>("walk", 0.6f, ClipWrap::Loop);
    walk->Track("charge/light", AnimatedProperty::LocalScale, {{0, {1, 1, 1}}, {0.3f, {1.7f, 1.7f, 1.7f}}, {0.6f, {1, 1, 1}}});
    auto stop = std::make_shared<AnimationClip>("stop", 0.5f);
    stop->Track("charge", AnimatedProperty::LocalScale, {{0, {1, 1, 1}}, {0.5f, {1.15f, 1.15f, 1.15f}}});
    stop->Track("charge/light", AnimatedProperty::LocalScale, {{0, {2, 2, 2}}, {0.25f, {1, 1, 1}}, {0.5f, {2, 2, 2}}});
    auto explode = std::make_shared<AnimationClip>("explode", 0.5f);
    explode->Track("charge", AnimatedProperty::LocalScale,
                   {{0, {1.15f, 1.15f, 1.15f}}, {0.2f, {1.45f, 1.3f, 1.45f}}, {0.3f, {1.3f, 1.2f, 1.3f}}, {0.5f, {1.7f, 1.5f, 1.7f}}});
    explode->Track("charge/light", AnimatedProperty::LocalScale, {{0, {2.4f, 2.4f, 2.4f}}, {0.1f, {1, 1, 1}}, {0.2f, {2.4f, 2.4f, 2.4f}},
                                                                 {0.3f, {1, 1, 1}}, {0.4f, {2.4f, 2.4f, 2.4f}}});
    for (auto& clip : {walk, stop, explode}) player.AddClip(clip);
}

void EnemyLooks::AddBossClips(SceneObject& root, float size) {
    ClipPlayer& player = root.Attach<ClipPlayer>();
    // Bigger bosses fly higher: a size of 6 lifts the body by 3.1, and the clip bobs it up to 3.6
    // and back. The first and last keys are equal so that the loop has no seam.
    const float lift = 2.5f + size * 0.1f;
    auto fly = std::make_shared<AnimationClip>("fly", 1.2f, ClipWrap::Loop);
    fly->Track("body", AnimatedProperty::LocalPosition, {{0, {0, lift, 0}}, {0.6f, {0, lift + 0.5f, 0}}, {1.2f, {0, lift, 0}}});
    fly->Track("body", AnimatedProperty::LocalEuler, {{0, {8, 0, 0}}, {0.6f, {6, 0, 0}}, {1.2f, {8, 0, 0}}});
    auto walk = std::make_shared<AnimationClip>("walk", 0.5f, ClipWrap::Loop);
    walk->Track("body", AnimatedProperty::LocalPosition, {{0, {0, 0, 0}}, {0.25f, {0, 0.18f, 0}}, {0.5f, {0, 0, 0}}});
    // Keys that hold zero are not idle: they bring the body level again after "fly", which leaves
    // it pitched by 6 to 8 degrees. "attack" does the same for both height and tilt.
    walk->Track("body", AnimatedProperty::LocalEuler, {{0, {0, 0, 0}}, {0.5f, {0, 0, 0}}});
    auto attack = std::make_shared<AnimationClip>("attack", 0.6f);
    attack->Track("body", AnimatedProperty::LocalPosition, {{0, {0, 0, 0}}, {0.6f, {0, 0, 0}}});
    attack->Track("body", AnimatedProperty::LocalEuler, {{0, {0, 0, 0}}, {0.6f, {0, 0, 0}}});
    // Three recoils, at 0.05, 0.25 and 0.45 s, each pull all cannons back by half a unit. The
    // cannons node is built at zero, so the last key returns it to rest; the other two clips do
    // not move it.
    attack->Track("body/turret/cannons", AnimatedProperty::LocalPosition,
                  {{0, {0, 0, 0}}, {0.05f, {0, 0, -0.5f}}, {0.2f, {0, 0, 0}}, {0.25f, {0, 0, -0.5f}}, {0.4f, {0, 0, 0}},
                   {0.45f, {0, 0, -0.5f}}, {0.6f, {0, 0, 0}}});
    for (auto& clip : {fly, walk, attack}) player.AddClip(clip);
}

}  // namespace tw

/*
 * Makes the battlefields, one template for each sub-level. A template calls Build with its index,
 * which picks the level's look, seeds the dice and lays the floor, the border, the inner walls and
 * then the obstacles. The walls and obstacles go on random spots that KeepsClear accepts, and each
 * accepted spot joins a list that later ones are tested against. The ground depends on the order
 * of the dice draws, so one draw added or moved changes what is placed after it in that ground.
 */
#include "content/Grounds.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/BattleLayers.h"
#include "content/ContentDice.h"
#include "enemies/NPCAI.h"
#include "platform/physics/BoxVolume.h"
#include "platform/render/Material.h"
#include "platform/render/MeshDrawable.h"
#include "platform/render/Meshes.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace tw {

namespace {

constexpr float kWallHeight = 3;
constexpr float kWallThickness = Grounds::kWallThickness;

enum class Obstacle { Rock, Hedge, Crate, Pine, Pillar, Tree, Ruin, Crystal };

// One battlefield look a level.
struct GroundLook {
    // The first colour goes with firstShape and the second with secondShape. The patch colour is
    // only mixed into the floor's, never used pure.
    Color floor, patch, wall, first, second;
    Obstacle firstShape, secondShape;
};

const GroundLook& LookOf(int level) {
    static const GroundLook looks[Grounds::kLevels] = {
        // 1 meadow: grey rocks and hedges
        {Color::Rgb(0x5d8a3c), Color::Rgb(0x4b7630), Color::Rgb(0x8a7f6a), Color::Rgb(0x85807a), Color::Rgb(0x356a2a),
         Obstacle::Rock, Obstacle::Hedge},
        // 2 desert: sandstone and supply crates
        {Color::Rgb(0xcfab6c), Color::Rgb(0xbb955a), Color::Rgb(0x9e7c4e), Color::Rgb(0xb98e58), Color::Rgb(0x8a6434),
         Obstacle::Rock, Obstacle::Crate},
        // 3 snowfield: ice blocks and pines
        {Color::Rgb(0xe6edf1), Color::Rgb(0xcbd9e3), Color::Rgb(0x8e9ba8), Color::Rgb(0xa6d3ec), Color::Rgb(0x2b5a48),
         Obstacle::Crate, Obstacle::Pine},
        // 4 volcanic: black basalt pillars on glowing ground
        {Color::Rgb(0x453c38), Color::Rgb(0x8a3414), Color::Rgb(0x5c4c46), Color::Rgb(0x2c2624), Color::Rgb(0x6a5248),
         Obstacle::Pillar, Obstacle::Rock},
        // 5 forest: broad trees around dark pools
        {Color::Rgb(0x3e5f36), Color::Rgb(0x2c4c52), Color::Rgb(0x5e4a30), Color::Rgb(0x2f5a22), Color::Rgb(0x6a5234),
         Obstacle::Tree, Obstacle::Crate},
        // 6 ruined city: concrete and brick on asphalt
        {Color::Rgb(0x6e7276), Color::Rgb(0x55595e), Color::Rgb(0x9a9a94), Color::Rgb(0x8c8882), Color::Rgb(0xa4583e),
         Obstacle::Ruin, Obstacle::Crate},
        // 7 autumn canyon: red rock and orange trees
        {Color::Rgb(0xa9673a), Color::Rgb(0x8d5332), Color::Rgb(0x7a4a2a), Color::Rgb(0x97532e), Color::Rgb(0xd08a2c),
         Obstacle::Rock, Obstacle::Tree},
        // 8 crystal wastes: violet plain with glowing crystals
        {Color::Rgb(0x3a3452), Color::Rgb(0x4d3c70), Color::Rgb(0x5a5082), Color::Rgb(0xa070e0), Color::Rgb(0x3cc4c4),
         Obstacle::Crystal, Obstacle::Pillar},
    };
    // Levels count from 1 and start over with the first look after the last. A level below 1 would
    // give a negative index.
    return looks[(level - 1) % Grounds::kLevels];
}

std::shared_ptr<Material> Paint(const Color& color, Shading shading = Shading::Flat) {
    return std::make_shared<Material>(shading, color);
}

// A solid piece that enemy tanks turn away from and whose steering receiver hears their sensors.
SceneObject& Solid(SceneObject& parent, const char* name, Vec3 at, Vec3 size, float yaw) {
    // The box made here is what the physics knows of the piece. What is seen hangs below it as
    // separate objects from Look and may be larger or smaller than the box.
    SceneObject& block = parent.world().CreateObject(name, &parent);
    block.transform().SetLocalPosition(at);
    block.transform().SetLocalEuler({0, yaw, 0});
    block.SetTag("newwall");
    block.SetLayer(BattleLayers::kSolid);
    block.Attach<BoxVolume>().size = size;
    block.Attach<NPCAI>().IsWall = true;
    return block;
}

// Walls and obstacles take the scenery's turn: tanks and enemies draw above them wherever they stand.
MeshDrawable& Look(SceneObject& parent, MeshPtr mesh, const Color& color, Vec3 at = Vec3::Zero(),
                   Shading shading = Shading::Flat) {
    // A child object for each mesh, so that it can have its own offset and still follow the
    // block's place and turn. The drawable is returned so that AddFloor can give it another draw
    // turn.
    SceneObject& part = parent.world().CreateObject("look", &parent);
    part.transform().SetLocalPosition(at);
    MeshDrawable& look = part.Attach<MeshDrawable>(std::move(mesh), Paint(color, shading));
    look.drawTurn = Drawable::kSceneryTurn;
    return look;
}

// The floor and its patches are drawn first, so that marks on the ground lie above them.
constexpr int kFloorTurn = Drawable::kGroundTurn;

// Each case builds one solid box and dresses it with meshes placed relative to the box's centre.
// The height in at is ignored: the centre is raised by half the box's height so that it rests on
// the ground. A rock at scale 1 is 2.6 high and sits at 1.3.
void AddObstacle(SceneObject& root, Obstacle shape, const Color& color, Vec3 at, float scale, float yaw) {
    switch (shape) {
        case Obstacle::Rock: {
            const Vec3 size{4.5f * scale, 2.6f * scale, 3.6f * scale};
            SceneObject& o = Solid(root, "rock", {at.x, size.y / 2, at.z}, size, yaw);
            Look(o, Meshes::Box(size), color);
            // A smaller, lighter block set off-centre that rises above the main one, so the rock
            // doesn't look like a plain box.
            Look(o, Meshes::Box(size * 0.6f), LerpColor(color, Color::White(), 0.15f), {0.4f * scale, size.y * 0.55f, -0.3f * scale});
            break;
        }
        case Obstacle::Hedge: {
            const Vec3 size{9 * scale, 2.2f, 2.4f};
            SceneObject& o = Solid(root, "hedge", {at.x, size.y / 2, at.z}, size, yaw);
            Look(o, Meshes::Box(size), color);
            break;
        }
        case Obstacle::Crate: {
            const Vec3 size{3.4f * scale, 3.4f * scale, 3.4f * scale};
            SceneObject& o = Solid(root, "crate", {at.x, size.y / 2, at.z}, size, yaw);
            Look(o, Meshes::Box(size), color);
            // The band is 2% wider than the crate; with equal sizes their faces would coincide and
            // flicker.
            Look(o, Meshes::Box({size.x * 1.02f, size.y * 0.18f, size.z * 1.02f}), LerpColor(color, Color::Black(), 0.35f));
            break;
        }
        case Obstacle::Pine: {
            // The box keeps one size at any scale; just the two layers of foliage grow. With the
            // centre 3 above the ground, the trunk spans 0 to 2, and the layers overlap it and
            // each other, so no gap shows.
            const Vec3 size{2.4f, 6, 2.4f};
            SceneObject& o = Solid(root, "pine", {at.x, size.y / 2, at.z}, size, yaw);
            Look(o, Meshes::Cylinder(0.5f, 2, 6), Color::Rgb(0x5a3e26), {0, -2, 0});
            Look(o, Meshes::Cylinder(2.4f * scale, 2.6f, 7), color, {0, 0, 0});
            Look(o, Meshes::Cylinder(1.5f * scale, 2.2f, 7), LerpColor(color, Color::White(), 0.1f), {0, 2.2f, 0});
            break;
        }
        case Obstacle::Pillar: {
            const Vec3 size{3.2f * scale, 5, 3.2f * scale};
            SceneObject& o = Solid(root, "pillar", {at.x, size.y / 2, at.z}, size, yaw);
            Look(o, Meshes::Cylinder(1.7f * scale, size.y, 6), color);
            break;
        }
        case Obstacle::Tree: {
            // With the centre at 2.5 the trunk spans 0 to 3 and the crown 2.6 to 5, so they
            // overlap and the crown ends level with the box.
            const Vec3 size{4.2f * scale, 5, 4.2f * scale};
            SceneObject& o = Solid(root, "tree", {at.x, size.y / 2, at.z}, size, yaw);
            Look(o, Meshes::Cylinder(0.6f, 3, 6), Color::Rgb(0x5a3e26), {0, -1, 0});
            Look(o, Meshes::Cylinder(2.6f * scale, 2.4f, 8), color, {0, 1.3f, 0});
            break;
        }
        case Obstacle::Ruin: {
            const Vec3 size{7 * scale, 4, 2};
            SceneObject& o = Solid(root, "ruin", {at.x, size.y / 2, at.z}, size, yaw);
            Look(o, Meshes::Box(size), color);
            // A broken piece of upper wall near one end. It starts 0.1 below the main block's top
            // and is 0.1 deeper, so no gap or shared face shows.
            Look(o, Meshes::Box({size.x * 0.4f, 1.4f, 2.1f}), LerpColor(color, Color::Black(), 0.25f), {size.x * 0.25f, 2.6f, 0});
            break;
        }
        case Obstacle::Crystal: {
            const Vec3 size{2.6f * scale, 6, 2.6f * scale};
            SceneObject& o = Solid(root, "crystal", {at.x, size.y / 2, at.z}, size, yaw);
            // Unlit shading shows the full colour whatever the light, which makes the crystal seem
            // to glow.
            Look(o, Meshes::Box({size.x, size.y, size.z}), color, Vec3::Zero(), Shading::Unlit);
            // The shard is 3.6 high and its centre 1.2 below the block's, so its foot is at -3,
            // level with the ground.
            Look(o, Meshes::Box({size.x * 0.5f, size.y * 0.6f, size.z * 0.5f}), LerpColor(color, Color::White(), 0.4f),
                 {size.x * 0.7f, -size.y * 0.2f, 0}, Shading::Unlit);
            break;
        }
    }
}

// A long wall inside the field, the kind enemy tanks make a quarter turn at.
void AddInnerWall(SceneObject& root, const GroundLook& look, Vec3 at, float length, float yaw) {
    const Vec3 size{length, kWallHeight, kWallThickness};
    SceneObject& wall = Solid(root, "wall", {at.x, kWallHeight / 2, at.z}, size, yaw);
    Look(wall, Meshes::Box(size), look.wall);
    // A lighter coping on the top edge, a little longer and thicker than the wall so that it
    // overhangs on all sides.
    Look(wall, Meshes::Box({length + 0.2f, 0.4f, kWallThickness + 0.3f}), LerpColor(look.wall, Color::White(), 0.2f),
         {0, kWallHeight / 2, 0});
}

void AddBorder(SceneObject& root, const GroundLook& look) {
    // The walls' centre lines lie half a thickness outside the field, so their inner faces stand
    // exactly at kHalfSize. The span adds a thickness at each end, which closes the corners.
    const float edge = Grounds::kHalfSize + kWallThickness / 2;
    const float span = 2 * Grounds::kHalfSize + 2 * kWallThickness;
    AddInnerWall(root, look, {0, 0, edge}, span, 0);
    AddInnerWall(root, look, {0, 0, -edge}, span, 0);
    AddInnerWall(root, look, {edge, 0, 0}, span, 90);
    AddInnerWall(root, look, {-edge, 0, 0}, span, 90);
}

void AddFloor(SceneObject& root, const GroundLook& look, ContentDice& dice) {
    // Reaching far past the walls: a wide screen's top corners see beyond the
    // camera's bounds, and find ground there rather than the void.
    const float size = 2 * Grounds::kHalfSize + 160;
    // Look gives the scenery's turn, so it is replaced here to keep the floor beneath.
    Look(root, Meshes::Plane(size, size), look.floor).drawTurn = kFloorTurn;
    // Worn and overgrown patches, so the ground shows how fast the tank goes.
    for (int i = 0; i < 16; ++i) {
        const float w = dice.Between(5, 14), d = dice.Between(4, 11);
        const Color shade = LerpColor(look.floor, look.patch, dice.Between(0.45f, 0.8f));
        SceneObject& patch = root.world().CreateObject("patch", &root);
        // Each patch lies 0.001 above the one before, from 0.02 to 0.035, so overlapping patches
        // don't flicker. The two draws may stand in one braced list because its elements are
        // evaluated from left to right.
        patch.transform().SetLocalPosition({dice.Between(-70, 70), 0.02f + 0.001f * static_cast<float>(i), dice.Between(-70, 70)});
        patch.transform().SetLocalEuler({0, dice.Between(0, 90), 0});
        patch.Attach<MeshDrawable>(Meshes::Plane(w, d), Paint(shade, Shading::Unlit)).drawTurn = kFloorTurn;
    }
}

// Tells whether a piece may stand here: far enough from the field's centre, from the enemies'
// spawn points and from the pieces already placed. Heights are ignored. The radius widens each
// distance to allow for the new piece's own size; the list holds centres, so the size of the
// earlier pieces isn't known here.
bool KeepsClear(Vec3 at, float radius, const std::vector<Vec3>& taken) {
    if (Vec3{at.x, 0, at.z}.Length() < Grounds::kClearAroundBirth + radius) return false;
    for (const Vec3& spawn : Grounds::SpawnPoints())
        if ((Vec3{at.x - spawn.x, 0, at.z - spawn.z}).Length() < Grounds::kClearAroundSpawn + radius) return false;
    for (const Vec3& other : taken)
        if ((Vec3{at.x - other.x, 0, at.z - other.z}).Length() < Grounds::kObstacleSpacing + radius) return false;
    return true;
}

// The index counts from 0 through the sub-levels of all levels: index 0 is level 1, sub-level 1.
void Build(SceneObject& root, int index) {
    const int level = index / Grounds::kSubLevelsPerLevel + 1;
    const int subLevel = index % Grounds::kSubLevelsPerLevel + 1;
    const GroundLook& look = LookOf(level);
    // The seed comes from the index alone, so a sub-level has the same ground each time it is
    // built.
    ContentDice dice(static_cast<std::uint32_t>(index + 1));
    AddFloor(root, look, dice);
    AddBorder(root, look);
    std::vector<Vec3> taken;
    // Later sub-levels of a level are more crowded.
    const int walls = 1 + subLevel;
    // Sub-level 1 asks for 2 walls, and each further one adds another. The limit on tries ends the
    // loop when free spots run out, so a ground may get fewer. A refused spot uses up two draws
    // and a try.
    for (int placed = 0, tries = 0; placed < walls && tries < 200; ++tries) {
        const Vec3 at{dice.Between(-50, 50), 0, dice.Between(-50, 50)};
        // The 8 allows for a long piece; the obstacles below pass 2.
        if (!KeepsClear(at, 8, taken)) continue;
        // Drawn one by one: the order of a call's arguments is each compiler's own.
        const float yaw = dice.Between(0, 1) < 0.5f ? 0.f : 90.f;
        const float length = dice.Between(14, 24);
        AddInnerWall(root, look, at, length, yaw);
        taken.push_back(at);
        ++placed;
    }
    // Sub-level 1 asks for 13 obstacles, and each further one adds 3. They come after the walls,
    // so the walls' spots are already in the list and are kept clear of.
    const int obstacles = 10 + 3 * subLevel;
    for (int placed = 0, tries = 0; placed < obstacles && tries < 400; ++tries) {
        const Vec3 at{dice.Between(-68, 68), 0, dice.Between(-68, 68)};
        if (!KeepsClear(at, 2, taken)) continue;
        // The draw favours the level's first shape, at about three in five.
        const bool first = dice.Between(0, 1) < 0.6f;
        const float yaw = dice.Between(0, 90);
        const float scale = dice.Between(0.8f, 1.3f);
        AddObstacle(root, first ? look.firstShape : look.secondShape, first ? look.first : look.second, at, scale, yaw);
        taken.push_back(at);
        ++placed;
    }
}

}  // namespace

const std::vector<Vec3>& Grounds::SpawnPoints() {
    // The corners and the middle of each side, close to the border. KeepsClear reads these too, so
    // a point moved here also moves the space kept free around it and changes which spots the
    // grounds accept.
    static const std::vector<Vec3> points = {
        {-62, 0.5f, 62}, {0, 0.5f, 66}, {62, 0.5f, 62}, {66, 0.5f, 0},
        {62, 0.5f, -62}, {0, 0.5f, -66}, {-62, 0.5f, -62}, {-66, 0.5f, 0},
    };
    return points;
}

// Each recipe takes its index by value, since the loop is over by the time a template is built.
// Names count from 1: index 0 is "levelground1".
std::vector<Template> Grounds::Templates() {
    std::vector<Template> grounds;
    for (int i = 0; i < kSubLevels; ++i)
        grounds.emplace_back("levelground" + std::to_string(i + 1), [i](SceneObject& root) { Build(root, i); });
    return grounds;
}

}  // namespace tw

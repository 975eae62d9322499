/*
 * Describes the shells, missiles, explosions, scorch marks and debris as templates and registers
 * them under pool numbers. A shot does not hold its effects: it carries the number of the pool
 * that supplies its spark, puff or blast, so the number set in a template and the one filled in
 * AddPools must match. Explosions go one step further and reach their parts through a run of
 * consecutive pool numbers. The remaining functions give the screen manager its shared objects and
 * let the state dump count what is active in the world.
 */
#include "content/ShotContent.h"

#include <cmath>
#include <map>
#include <string>

#include "battle/Bullet.h"
#include "battle/DeathFlash.h"
#include "battle/ElectricityBullet.h"
#include "battle/ExploControl.h"
#include "battle/Fragment.h"
#include "battle/ObjectBuffer.h"
#include "battle/Props.h"
#include "battle/Skidmarks.h"
#include "battle/SkillBullet.h"
#include "battle/SpriteFlipbook.h"
#include "battle/TexAnima.h"
#include "content/BattleLayers.h"
#include "content/BattlePools.h"
#include "content/EffectSheets.h"
#include "content/FloatingWidgets.h"
#include "content/GameSounds.h"
#include "content/PickupContent.h"
#include "flow/UIManager.h"
#include "platform/core/Maths.h"
#include "platform/physics/SphereVolume.h"
#include "platform/render/Material.h"
#include "platform/render/MeshDrawable.h"
#include "platform/render/Meshes.h"
#include "platform/render/SpriteDrawable.h"
#include "platform/scene/World.h"
#include "platform/script/StateDump.h"

namespace tw {

namespace {

// The trigger is narrower than the picture: the tracer is 2.0 wide but its trigger is 1.2 across.
struct ShellLook {
    int cell;
    Vec2 size;    // across, along the flight
    float radius; // of the trigger
};

// The player's guns: tracer, heavy shell, plasma; then the two missiles.
constexpr ShellLook kPlayerShells[] = {{EffectSheets::kTracerCell, {2.0f, 4.4f}, 0.6f},
                                       {EffectSheets::kHeavyCell, {2.4f, 4.8f}, 0.7f},
                                       {EffectSheets::kPlasmaCell, {2.2f, 4.8f}, 0.7f}};
// Indexed by gun like kPlayerShells, so a new gun needs an entry in both. At an even speed over a
// life of 1.1, the three reach about 46, 42 and 51 units.
constexpr float kPlayerShellSpeed[] = {42, 38, 46};
constexpr float kPlayerShellLife = 1.1f;
constexpr float kMissileSpeed = 26;
constexpr float kMissileLife = 2.5f;
// Members for each of the three guns, not for all of them together.
constexpr int kShellPool = 24;

// Makes a new material on each call. Choosing a sheet cell changes the material itself, so two
// shells sharing one would have to show the same picture.
MaterialPtr SheetMaterial(const TexturePtr& sheet) {
    auto m = std::make_shared<Material>(Shading::Unlit);
    m->SetMainTexture(sheet);
    m->doubleSided = true;
    return m;
}

// The sprite a shell shows, lying on its flight plane with its top towards the flight.
void AddGroundSprite(SceneObject& root, Vec2 size) {
    // The quarter turn is on a child, which leaves the root's rotation free to mean the direction
    // of flight. No cell is chosen here; callers put it into the bullet's Index.
    SceneObject& ground = root.world().CreateObject("Ground", &root);
    ground.transform().SetLocalEuler({90, 0, 0});
    ground.Attach<SpriteDrawable>(SheetMaterial(EffectSheets::Shells()), size, SpriteFacing::Flat);
}

// A burst of the explosion sheet, handed back to its pool at its end: the small spark of a hit,
// the puff of a spent shell, a part of an explosion.
Template Burst(const std::string& name, float from, float to, float duration) {
    // The values are captured by copy because the template runs its builder after this call has
    // returned. The sprite is created at the flipbook's start size, so the two agree from the
    // first frame.
    return Template(name, [from, to, duration](SceneObject& root) {
        root.Attach<SpriteDrawable>(SheetMaterial(EffectSheets::Explosion()), Vec2{from, from});
        SpriteFlipbook& book = root.Attach<SpriteFlipbook>();
        book.startSize = from;
        book.endSize = to;
        book.duration = duration;
        book.pooled = true;
    });
}

// The parts of an explosion: the fireball, a second flare and the smoke after, sized in
// times the explosion's size.
struct PartLook {
    // Delay and duration together tell when a part ends: the fireball at 0.55, the flare at 0.57
    // and the smoke at 1.0. Only from and to scale with the explosion; rise is a fixed height.
    const char* name;
    float from, to;
    float duration, delay, rise;
};
// The order of the rows matters: Explosion and AddExplosionPools both walk this table and give row
// k the k-th part pool. The bound comes from BattlePools, so a new part needs that count raised as
// well.
constexpr PartLook kExplosionParts[BattlePools::kPartsPerExplosion] = {{"fireball", 0.6f, 1.3f, 0.55f, 0, 0},
                                                                       {"flare", 0.3f, 0.7f, 0.45f, 0.12f, 1},
                                                                       {"smoke", 0.5f, 1.2f, 0.7f, 0.3f, 2}};

// An explosion of `size` units, and how many of it a full battle shows at once: half as many
// again as the campaign showed (5 enemy tanks' at once); for the skill missiles, 12 blasts a
// second, as from a volley that keeps 6 missiles in the air.
struct ExplosionKind {
    int pool;
    const char* name;
    float size;
    int members;
};
// Each row names its own pool, so rows may be reordered. If the count in BattlePools grows without
// a new row here, the code still compiles, but the extra row is all zeros with a null name.
constexpr ExplosionKind kExplosions[BattlePools::kExplosionCount] = {
    {BattlePools::kEnemyExplosion, "EnemyExplosion", 9, 8}, {BattlePools::kTntExplosion, "TntExplosion", 16, 4},
    {BattlePools::kTankExplosion, "TankExplosion", 11, 1},  {BattlePools::kSkillExplosion, "skillExplosion", 9, 12},
    {BattlePools::kMineBlast, "mineBlast", 6, 4},           {BattlePools::kBombBlast, "bombBlast", 7, 2}};

void ShellBody(SceneObject& root, int layer, float radius) {
    root.SetLayer(layer);
    root.Attach<SphereVolume>(radius, Vec3::Zero(), true);
}

// `set` indexes the look and speed tables without a check and must be 0 to 2.
Template PlayerShell(int set) {
    const ShellLook look = kPlayerShells[set];
    return Template("PlayerShell" + std::to_string(set), [look, set](SceneObject& root) {
        ShellBody(root, BattleLayers::kPlayerShot, look.radius);
        Bullet& shell = root.Attach<Bullet>();
        shell.isPlayer = true;
        shell.Index = look.cell;
        shell.speed = kPlayerShellSpeed[set];
        shell.destroyTime = kPlayerShellLife;
        shell.sparkPool = BattlePools::kHitSpark;
        shell.hitClip = GameSounds::Get("hit");
        AddGroundSprite(root, look.size);
    });
}

Template HomingMissile() {
    return Template("HomingMissile", [](SceneObject& root) {
        ShellBody(root, BattleLayers::kPlayerShot, 0.8f);
        Bullet& missile = root.Attach<Bullet>();
        missile.isPlayer = true;
        missile.Index = EffectSheets::kMissileCell;
        missile.speed = kMissileSpeed;
        missile.destroyTime = kMissileLife;
        // The homing mode is set here alone; the other bullets in this code keep the default way
        // of moving.
        missile.way = Bullet::MoveWay::lookAtEnemy;
        // A missile has two endings: the blast for a hit and the smaller puff for running out of
        // life. The plain shells set no pool for the second case.
        missile.sparkPool = BattlePools::kMissileBlast;
        missile.selfDestructionPool = BattlePools::kMissilePuff;
        missile.hitClip = GameSounds::Get("explosion");
        AddGroundSprite(root, {1.8f, 2.6f});
    });
}

// Uses its own component instead of Bullet, so speed and life are not set here, and the dump adds
// these shots to the player's count separately. The mesh is a child handed over as a reference, so
// the shot can handle it apart from its root.
Template LightningShot() {
    return Template("LightningShot", [](SceneObject& root) {
        ShellBody(root, BattleLayers::kPlayerShot, 0.8f);
        ElectricityBullet& shot = root.Attach<ElectricityBullet>();
        shot.Index = EffectSheets::kLightningCell;
        shot.selfDestructionPool = BattlePools::kLightningPuff;
        SceneObject& mesh = root.world().CreateObject("bulletMesh", &root);
        mesh.Attach<MeshDrawable>(Meshes::Plane(1.4f, 5), SheetMaterial(EffectSheets::Shells()));
        shot.bulletMesh = Ref<SceneObject>(mesh);
    });
}

// An explosion whose parts come from the part pools of its kind.
Template Explosion(const ExplosionKind& kind) {
    return Template(kind.name, [pool = kind.pool](SceneObject& root) {
        ExploControl& blast = root.Attach<ExploControl>();
        blast.pooled = true;
        blast.exploClip = GameSounds::Get("explosion");
        // Part pools are numbered in a row from PartsOf: fireball first, flare next, smoke after
        // that. The counter must advance once per row, exactly as in AddExplosionPools, or an
        // explosion would take another part's picture.
        int partPool = BattlePools::PartsOf(pool);
        for (const PartLook& look : kExplosionParts) {
            ExplosionPart part;
            part.pool = partPool++;
            part.delay = look.delay;
            part.yOffset = look.rise;
            blast.ambientEmitters.push_back(part);
        }
    });
}

// A part lasts longer or shorter than its explosion: its pool holds as many as its kind's
// explosions at that rate.
int PartMembers(const ExplosionKind& kind, const PartLook& look) {
    // Rounding up keeps at least one member even for the tank explosion, which has a single one.
    // Were the lifetime 1 second, 8 enemy explosions with a fireball of 0.55 would need 4.4, so 5.
    return static_cast<int>(std::ceil(static_cast<float>(kind.members) * look.duration / ExploControl::kLifetime));
}

// Each kind gets part pools of its own because the size is fixed in the part's template. The smoke
// of the enemy explosion, size 9, grows from 4.5 to 10.8; that of the TNT, size 16, from 8 to
// 19.2.
void AddExplosionPools(std::vector<Buffer>& pools) {
    for (const ExplosionKind& kind : kExplosions) {
        BattlePools::Set(pools, kind.pool, Explosion(kind), kind.members);
        int partPool = BattlePools::PartsOf(kind.pool);
        for (const PartLook& look : kExplosionParts)
            BattlePools::Set(pools, partPool++, Burst(look.name, kind.size * look.from, kind.size * look.to, look.duration),
                             PartMembers(kind, look));
    }
}

Template SkillMissile() {
    return Template("SkillMissile", [](SceneObject& root) {
        ShellBody(root, BattleLayers::kPlayerShot, 1.5f);
        SkillBullet& missile = root.Attach<SkillBullet>();
        missile.explosionPool = BattlePools::kSkillExplosion;
        missile.launchClip = GameSounds::Get("missile");
        // The cell is selected directly on the material at build time, not passed through an Index
        // as for the other shots. This relies on the material belonging to this missile alone.
        auto look = SheetMaterial(EffectSheets::Shells());
        Bullet::SelectCell(*look, EffectSheets::kSkillCell);
        root.Attach<SpriteDrawable>(look, Vec2{2.6f, 2.6f});
    });
}

// A burn mark, laid flat by whoever takes it, fading over ten seconds.
Template Scorch() {
    return Template("Scorch", [](SceneObject& root) {
        // Each mark has its own material, so one can fade without changing the others.
        auto m = SheetMaterial(EffectSheets::Scorch());
        root.Attach<SpriteDrawable>(m, Vec2{8, 8}, SpriteFacing::Flat).drawTurn = Drawable::kMarkTurn;
        root.Attach<TexAnima>();
    });
}

// Scattered plates and bits of a tank, in the plane the taker lays flat.
Template Debris(int variant) {
    // Nothing here is random: every copy of a variant looks the same, and the variant number only
    // shifts the pattern.
    return Template("Debris" + std::to_string(variant), [variant](SceneObject& root) {
        const Color tones[] = {Color::Rgb(0x2e3236), Color::Rgb(0x4a4f55), Color::Rgb(0x5c4a3a)};
        const int pieces = variant == 0 ? 6 : 9;
        for (int k = 0; k < pieces; ++k) {
            // The step is the golden angle in radians, about 137.5 degrees, which spreads the
            // pieces around without lining them up in spokes. The distance cycles through 1.2,
            // 1.65, 2.1 and 2.55, so piece 5 lies at 1.65.
            const float a = static_cast<float>(k) * 2.39996f + static_cast<float>(variant);
            const float d = 1.2f + 0.45f * static_cast<float>(k % 4);
            SceneObject& piece = root.world().CreateObject("piece", &root);
            piece.transform().SetLocalPosition({Maths::Cos(a) * d, Maths::Sin(a) * d, 0});
            // 57.3 turns radians into degrees, since the sine and cosine above take the angle in
            // radians and the rotation takes degrees.
            piece.transform().SetLocalEuler({0, 0, a * 57.3f});
            // Sizes cycle through 0.45, 0.63 and 0.81. Colours cycle by three as well, so adding
            // the variant pairs them differently: the first tone goes with 0.45 in variant 0 and
            // with 0.63 in variant 1.
            const float size = 0.45f + 0.18f * static_cast<float>((k + variant) % 3);
            piece.Attach<MeshDrawable>(Meshes::Box({size * 1.6f, size, 0.25f}),
                                       std::make_shared<Material>(Shading::Flat, tones[k % 3]));
        }
        root.Attach<Fragment>();
    });
}

// The active components of a kind in the running world, for the dump.
template <class T>
std::vector<const T*> ActiveBelow(const SceneObject* top = nullptr) {
    // Without a top object the search covers every root of the current world; with no world
    // either, the result is empty. A caller whose top object may be null must check it first, or
    // it gets the whole world instead of nothing.
    std::vector<T*> found;
    if (top) top->CollectComponentsBelow(found);
    else if (const World* world = World::Current())
        for (const auto& root : world->roots()) root->CollectComponentsBelow(found);
    std::vector<const T*> active;
    for (const T* c : found)
        if (c->isActive()) active.push_back(c);
    return active;
}

// Homing missiles count as the player's shells, because they are Bullets with isPlayer set.
double CountShells(bool ofPlayer) {
    int n = 0;
    for (const Bullet* b : ActiveBelow<Bullet>())
        if (b->isPlayer == ofPlayer) ++n;
    return n;
}

}  // namespace

void ShotContent::AddPools(std::vector<Buffer>& pools) {
    // Maps the gun's index to its pool. The third gun, index 2, goes to the pool named Set3, so
    // the index cannot be used to work out the pool's name.
    const int shellPools[] = {BattlePools::kPlayerShellSet0, BattlePools::kPlayerShellSet1, BattlePools::kPlayerShellSet3};
    for (int set = 0; set < 3; ++set) BattlePools::Set(pools, shellPools[set], PlayerShell(set), kShellPool);
    BattlePools::Set(pools, BattlePools::kHomingMissile, HomingMissile(), 8);
    BattlePools::Set(pools, BattlePools::kLightningShot, LightningShot(), 6);
    BattlePools::Set(pools, ObjectBuffer::kSkillMissile, SkillMissile(), 12);
    // Scorch marks fade for 10 s: up to 21 at once in a full battle.
    BattlePools::Set(pools, ObjectBuffer::kDeathEffect, Scorch(), 32);
    // By far the largest pool, because the shells of the player and of the enemies all take their
    // sparks from it.
    BattlePools::Set(pools, BattlePools::kHitSpark, Burst("spark", 1.5f, 3.5f, 0.25f), 160);
    BattlePools::Set(pools, BattlePools::kMissileBlast, Burst("missileBlast", 2.5f, 6, 0.4f), 12);
    BattlePools::Set(pools, BattlePools::kMissilePuff, Burst("missilePuff", 1.5f, 4, 0.3f), 12);
    BattlePools::Set(pools, BattlePools::kLightningPuff, Burst("lightningPuff", 1, 3, 0.2f), 6);
    AddExplosionPools(pools);
    // Debris lies 3 s: up to 8 of a variant at once.
    BattlePools::Set(pools, ObjectBuffer::kDebrisA, Debris(0), 12);
    BattlePools::Set(pools, ObjectBuffer::kDebrisB, Debris(1), 12);
    PickupContent::AddPools(pools);
}

Template ShotContent::EnemyShell(int look, float speed, float lifetime) {
    return Template("EnemyShell" + std::to_string(look), [look, speed, lifetime](SceneObject& root) {
        // Looks from kPatternShellCount on belong to bosses and get a larger trigger and picture.
        // The sheet must hold the enemy cells in a row in the order of the looks, since look 2
        // shows cell kEnemyFirstCell + 2.
        const bool boss = look >= BattlePools::kPatternShellCount;
        ShellBody(root, BattleLayers::kEnemyShot, boss ? 0.8f : 0.6f);
        Bullet& shell = root.Attach<Bullet>();
        // Must agree with the layer given above: this flag decides which side the dump counts the
        // shell on.
        shell.isPlayer = false;
        shell.Index = EffectSheets::kEnemyFirstCell + look;
        shell.speed = speed;
        shell.destroyTime = lifetime;
        shell.sparkPool = BattlePools::kHitSpark;
        shell.hitClip = GameSounds::Get("hit");
        AddGroundSprite(root, boss ? Vec2{2.8f, 3.8f} : Vec2{2.2f, 3.0f});
    });
}

// The mine's body is built with the pickups; this adds the blast pool, which AddPools must have
// filled. The bomb below works the same way.
Template ShotContent::Mine(float health) { return PickupContent::Mine(health, BattlePools::kMineBlast); }

Template ShotContent::PlayerBomb() { return PickupContent::PlayerBomb(BattlePools::kBombBlast); }

void ShotContent::AddLowHealthOverlay(SceneObject& hud) { FloatingWidgets::AddLowHealthOverlay(hud); }

void ShotContent::FillScreenManager(UIManager& manager) {
    FloatingWidgets::Fill(manager);
    World& world = manager.owner().world();
    // The tyre marks get a root object of their own that outlives scene changes, so the manager's
    // reference stays valid. Each call creates another such object, so call this once per manager.
    SceneObject& marks = world.CreateObject("skid");
    world.KeepAcrossScenes(marks);
    manager.skid = Ref<Skidmarks>(marks.Attach<Skidmarks>());
}

// The functions capture nothing and look up the world or the manager when the dump is taken, so
// the keys can be registered before either exists.
void ShotContent::AddDumpKeys() {
    StateDump::Add("playerShots", [] {
        return StateDump::Number(CountShells(true) + static_cast<double>(ActiveBelow<ElectricityBullet>().size()));
    });
    StateDump::Add("enemyShots", [] { return StateDump::Number(CountShells(false)); });
    StateDump::Add("skillShots", [] { return StateDump::Number(static_cast<double>(ActiveBelow<SkillBullet>().size())); });
    StateDump::Add("pickups", [] {
        // The map sorts by type, so the same pickups give the same text whatever their order in
        // the scene. Two of "a" and one of "b" give {"a":2,"b":1}.
        std::map<std::string, int> lying;
        for (const Props* p : ActiveBelow<Props>()) ++lying[p->type];
        std::string json = "{";
        for (const auto& [type, count] : lying) {
            // A length above 1 means an entry already follows the opening brace. With no pickups
            // the result is {}.
            if (json.size() > 1) json += ",";
            json += StateDump::Quote(type) + ":" + StateDump::Number(count);
        }
        return json + "}";
    });
    StateDump::Add("floatWidgets", [] {
        const UIManager* manager = UIManager::UIManagerScript;
        return StateDump::Number(manager ? manager->FloatingWidgetsShown() : 0);
    });
    StateDump::Add("deathFlash", [] {
        const UIManager* manager = UIManager::UIManagerScript;
        const SceneObject* hud = manager ? manager->gameScene.get() : nullptr;
        bool shown = false;
        // The check is needed because ActiveBelow takes a null top as the whole world, which would
        // count overlays outside the battle screen.
        if (hud)
            for (const DeathFlash* overlay : ActiveBelow<DeathFlash>(hud)) shown = shown || overlay->shown();
        return StateDump::Number(shown ? 1 : 0);
    });
}

}  // namespace tw

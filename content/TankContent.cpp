/*
 * Builds the player's tank from plain meshes and the stick's interface tree, works that stick for
 * scripts and publishes tank values for the state dump. Tank() hands out a template whose recipe
 * runs BuildTank; that makes the shared hull and turret objects first, then adds one hull and one
 * gun per model set and notes their drawables and muzzles in that set's Weapons::Attribute. The
 * dump keys find the hull and turret again by object path, so the names given while building
 * matter later. HoldStick and ReleaseStick work as a pair on one finger number.
 */
#include "content/TankContent.h"

#include <cmath>
#include <string>

#include "battle/MaterialFlash.h"
#include "battle/MuzzleFlashAnimate.h"
#include "player/WheelSkid.h"
#include "content/BattleLayers.h"
#include "content/BattlePools.h"
#include "content/GameSounds.h"
#include "content/Grounds.h"
#include "content/StickLayout.h"
#include "content/UiKit.h"
#include "enemies/NPCManager.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Maths.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxVolume.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshDrawable.h"
#include "platform/render/Meshes.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/script/StateDump.h"
#include "platform/ui/PositionTween.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "player/ScrollCircle.h"
#include "player/TankMoveController.h"
#include "player/TankMovementMotor.h"
#include "player/Weapons.h"
#include "shared/SharedState.h"

namespace tw {

namespace {

constexpr Vec3 kHullSize{3.2f, 1.2f, 4.4f};
// The player's tank is drawn larger than the hull its body is, so a phone's screen (844 × 390) shows
// it at least 40 pixels long; what hits it stays the hull's size, and so does the balance.
constexpr float kModelScale = 1.65f;
// Larger across the ground only: the guns keep the height at which their shells meet the enemies.
constexpr Vec3 kDrawnScale{kModelScale, 1, kModelScale};
constexpr float kShieldRadius = 5;
// The ring under the tank: bright and unlit, so it shows on every ground and under the wave tint.
constexpr float kRingInner = 4.6f, kRingOuter = 5.4f;
constexpr Color kRingColor = Color::Rgb(0x7ff0ff, 0.75f);
// Pressing and lifting must name the same finger, or ReleaseStick would find no touch to end.
constexpr int kStickFinger = 8;  // the finger a script's `stick` command uses
// These numbers are also indexes into Weapons::attribute, which therefore needs four slots
// although three sets are built.
constexpr int kModelSets[] = {0, 1, 3};

// The colours of one tank template.
struct TankPaint {
    Color hull, trim, turret, tracks;
};

// The remainder wraps larger numbers round: tank 3 gets paint 1, steel blue. The index must not be
// negative, since a C++ remainder keeps its sign. The table is static, so the returned reference
// stays valid.
const TankPaint& PaintOf(int tank) {
    static const TankPaint paints[] = {
        {Color::Rgb(0x5b7a3a), Color::Rgb(0x3f5628), Color::Rgb(0x6f9146), Color::Rgb(0x2a2d28)},  // olive
        {Color::Rgb(0x3d6e8f), Color::Rgb(0x284c66), Color::Rgb(0x5288ab), Color::Rgb(0x25292e)},  // steel blue
    };
    return paints[tank % 2];
}

// Each call makes a new material, so parts of the same colour still do not share one.
std::shared_ptr<Material> Paint(const Color& c, Shading s = Shading::Flat) { return std::make_shared<Material>(s, c); }

SceneObject& Part(SceneObject& parent, const char* name, Vec3 at) {
    SceneObject& part = parent.world().CreateObject(name, &parent);
    part.transform().SetLocalPosition(at);
    return part;
}

// Returns the drawable so that the caller can enter it in a set's list. Parts whose result is
// dropped, such as the ring and the tracks, belong to no model set.
Ref<Drawable> Mesh(SceneObject& parent, const char* name, MeshPtr mesh, std::shared_ptr<Material> material, Vec3 at) {
    return Ref<Drawable>(Part(parent, name, at).Attach<MeshDrawable>(std::move(mesh), std::move(material)));
}

// Model set 0 a plain hull, 1 with side skirts, 3 a heavy hull with a raised deck.
void BuildHull(Weapons::Attribute& set, int model, SceneObject& hull, const TankPaint& paint) {
    // Grows the heavy hull across and along but not upwards: 3.2 becomes 3.584 and 4.4 becomes
    // 4.928. The body's box does not follow, so all sets are hit alike.
    const float grow = model == 3 ? 1.12f : 1.f;
    set.armors.push_back(Mesh(hull, "hull", Meshes::Box({kHullSize.x * grow, kHullSize.y, kHullSize.z * grow}),
                              Paint(paint.hull), {0, 0, 0}));
    // Centred at 0.45 of the length, so on the plain hull it spans z 1.58 to 2.38 and juts 0.18
    // past the front face at 2.2.
    set.armors.push_back(Mesh(hull, "glacis", Meshes::Box({kHullSize.x * 0.9f * grow, 0.5f, 0.8f}), Paint(paint.trim),
                              {0, 0.5f, kHullSize.z * 0.45f * grow}));
    // On set 1 a skirt is centred at 1.6 + 0.2 = 1.8 and ends at 1.925, just outside the track's
    // outer face at 1.9, so it covers the track.
    if (model >= 1)
        for (float side : {-1.f, 1.f})
            set.armors.push_back(Mesh(hull, "skirt", Meshes::Box({0.25f, 0.7f, kHullSize.z * grow}), Paint(paint.trim),
                                      {side * (kHullSize.x * grow / 2 + 0.2f), 0.1f, 0}));
    // The hull's top is at 0.6 and the deck is 0.3 high, so a centre at 0.75 rests it exactly on
    // the hull.
    if (model == 3)
        set.armors.push_back(Mesh(hull, "deck", Meshes::Box({kHullSize.x * 0.8f, 0.3f, kHullSize.z * 0.5f}),
                                  Paint(paint.trim), {0, 0.75f, -0.9f}));
    // The burning slab is 0.1 larger than the hull both ways, so a rim of 0.05 shows all round. It
    // is kept outside `armors` so that it can be shown apart from the hull.
    auto fire = std::make_shared<Material>(Shading::Unlit, Color::Rgb(0xff7a1a));
    set.armorsFireRender = Mesh(hull, "hullFire", Meshes::Box({kHullSize.x * grow + 0.1f, 0.12f, kHullSize.z * grow + 0.1f}),
                                fire, {0, -0.55f, 0});
    for (float side : {-1.f, 1.f})
        set.speedEffectRender.push_back(Mesh(hull, "speedStreak", Meshes::Box({0.25f, 0.2f, 2.6f}),
                                             Paint(Color::Rgb(0xbfe8ff), Shading::Unlit), {side * 1.1f, -0.3f, -3.4f}));
}

// Model set 0 one short barrel, 1 two barrels, 3 a long heavy twin gun. The meshes go on the drawn
// (scaled) gun, the muzzles on the turret itself, where the shells have always come from.
void BuildGun(Weapons::Attribute& set, int model, SceneObject& turret, SceneObject& gun, const TankPaint& paint) {
    const int barrels = model == 0 ? 1 : 2;
    // Barrel, recoil and muzzle places all derive from this length, so they stay in step when it
    // changes.
    const float length = model == 3 ? 3.6f : model == 1 ? 3.0f : 2.6f;
    const float thick = model == 3 ? 0.42f : 0.32f;
    set.weapons.push_back(Mesh(gun, "turret", Meshes::Cylinder(model == 3 ? 1.3f : 1.1f, 0.9f, 10),
                               Paint(paint.turret), {0, 0, 0}));
    for (int b = 0; b < barrels; ++b) {
        // A pair sits 0.35 to either side. With the heavy gun's 0.42 thickness that still leaves a
        // gap of 0.28 between the barrels.
        const float x = barrels == 1 ? 0.f : (b == 0 ? -0.35f : 0.35f);
        SceneObject& barrel = Part(gun, "barrel", {x, 0.15f, 0});
        set.weapons.push_back(Ref<Drawable>(barrel.Attach<MeshDrawable>(
            Meshes::Box({thick, thick, length}), Paint(paint.trim))));
        // The box is centred on its object, so half the length is added to keep the rear end at
        // 0.5. A barrel of 2.6 is centred at 1.8 and spans 0.5 to 3.1.
        barrel.transform().SetLocalPosition({x, 0.15f, length / 2 + 0.5f});
        // The recoil pulls the barrel back by 0.3 and returns it. `from` has to equal the rest
        // place set above, or the barrel would jump when the tween starts. It begins disabled, so
        // the barrel stays still until the tween is switched on, and it runs on scaled time.
        PositionTween& recoil = barrel.Attach<PositionTween>();
        recoil.from = {x, 0.15f, length / 2 + 0.5f};
        recoil.to = {x, 0.15f, length / 2 + 0.2f};
        recoil.duration = 0.06f;
        recoil.repeat = TweenRepeat::PingPong;
        recoil.unscaledTime = false;
        recoil.SetEnabled(false);
        set.gunTP.push_back(Ref<PositionTween>(recoil));
        // On the unscaled turret, a 2.6 barrel has its muzzle at z 3.3, while its drawn end is at
        // 3.1 × 1.65, about 5.1. The height of 0.15 agrees because the scale leaves y alone.
        SceneObject& muzzle = Part(turret, "bulletPos", {x, 0.15f, length + 0.7f});
        // gunTP, bulletPos and muzzle each gain one entry per barrel in this loop, so the same
        // index means the same barrel in all three.
        set.bulletPos.push_back(Ref<Transform>(muzzle.transform()));
        const Ref<Drawable> flash = Mesh(muzzle, "muzzleFlash", Meshes::Box({0.7f, 0.7f, 0.9f}),
                                         Paint(Color::Rgb(0xffe27a), Shading::Unlit), {0, 0, 0.3f});
        flash->SetEnabled(false);
        flash->owner().Attach<MuzzleFlashAnimate>().fireRender = flash;
        set.muzzle.push_back(flash);
    }
    // A flat disc 0.1 wider in radius than the set's turret, so its edge shows around it.
    set.weaponsFireRender = Mesh(gun, "gunFire", Meshes::Cylinder(model == 3 ? 1.4f : 1.2f, 0.2f, 10),
                                 Paint(Color::Rgb(0xff7a1a), Shading::Unlit), {0, 0.5f, 0});
}

// Builds what all model sets share, so it fills Weapons itself and not an Attribute. The parent
// decides what a part follows: shield and skill points the unscaled root, magnets the scaled
// model, missile places the turret.
void BuildEffects(Weapons& weapons, SceneObject& root, SceneObject& model, SceneObject& turret) {
    weapons.shield = Mesh(root, "shield", Meshes::Cylinder(kShieldRadius, 2.8f, 18),
                          Paint(Color::Rgb(0x6fd8ff, 0.35f), Shading::Unlit), {0, 0.6f, 0});
    for (float side : {-1.f, 1.f})
        weapons.magnetRender.push_back(Mesh(model, "magnet", Meshes::Box({0.5f, 1.6f, 0.5f}),
                                            Paint(Color::Rgb(0xe0303a), Shading::Unlit), {side * 1.9f, 1.6f, -1.6f}));
    for (float side : {-1.f, 1.f})
        weapons.bulletPos.push_back(Ref<Transform>(Part(turret, "missilePos", {side * 1.3f, 0.6f, 0.4f}).transform()));
    // Spreads the points evenly on a circle of radius 18, 40 above the tank. Point 0 stands at
    // (18, 40, 0), and a quarter turn on is (0, 40, 18).
    for (int i = 0; i < Weapons::kSkillPoints; ++i) {
        const float a = static_cast<float>(i) * 6.2832f / Weapons::kSkillPoints;
        weapons.skillPos.push_back(Ref<Transform>(
            Part(root, "skillPos", {Maths::Cos(a) * 18, 40, Maths::Sin(a) * 18}).transform()));
    }
    weapons.fireMat = std::make_shared<Material>(Shading::Unlit, Color::Rgb(0xff7a1a));
    for (int i = 0; i < 4; ++i)
        weapons.bulletClip[static_cast<std::size_t>(i)] = GameSounds::Get("gun" + std::to_string(i + 1));
}

void BuildTank(SceneObject& root, int tank) {
    const TankPaint& paint = PaintOf(tank);
    root.SetTag("PC");
    root.SetLayer(BattleLayers::kPlayerTank);
    root.Attach<BoxVolume>().size = kHullSize;
    root.Attach<Body>().affectedByGravity = false;
    Mesh(root, "ring", Meshes::Ring(kRingInner, kRingOuter), Paint(kRingColor, Shading::Unlit), {0, -0.45f, 0});
    // The dump keys look up "model/armors" and "weapons" from the root. Renaming or moving these
    // objects would make heading and turret read 0.
    SceneObject& model = Part(root, "model", {0, 0, 0});
    model.transform().SetLocalScale(kDrawnScale);
    SceneObject& hull = Part(model, "armors", {0, 0, 0});
    for (float side : {-1.f, 1.f}) {
        // The tracks are in no set's list, so they are common to all hulls.
        Mesh(hull, "track", Meshes::Box({0.8f, 0.9f, kHullSize.z + 0.4f}), Paint(paint.tracks),
             {side * (kHullSize.x / 2 - 0.1f), -0.2f, 0});
        // The rear wheel of each track lays its tyre mark on the ground.
        Part(hull, "wheel", {side * (kHullSize.x / 2 - 0.1f), -0.5f, -kHullSize.z / 2}).Attach<WheelSkid>();
    }
    // The turret hangs on the root beside the model, not under the hull, so turning the hull
    // object does not turn the guns. Only the `gun` child carries the drawn scale.
    SceneObject& turret = Part(root, "weapons", {0, 0.95f, -0.2f});
    SceneObject& gun = Part(turret, "gun", {0, 0, 0});
    gun.transform().SetLocalScale(kDrawnScale);
    root.Attach<MaterialFlash>();
    Weapons& weapons = root.Attach<Weapons>();
    weapons.armors = Ref<Transform>(hull.transform());
    weapons.weapons = Ref<Transform>(turret.transform());
    // Sized before the loop, which holds references into the vector; growing it later could leave
    // them dangling. Slot 2 keeps its defaults.
    weapons.attribute.resize(4);
    // Indexed by model number. The 0 in third place only fills the gap, as the loop never asks for
    // set 2.
    const int shells[] = {BattlePools::kPlayerShellSet0, BattlePools::kPlayerShellSet1, 0, BattlePools::kPlayerShellSet3};
    for (int model : kModelSets) {
        Weapons::Attribute& set = weapons.attribute[static_cast<std::size_t>(model)];
        set.bullet = shells[model];
        BuildHull(set, model, hull, paint);
        BuildGun(set, model, turret, gun, paint);
    }
    weapons.guide = BattlePools::kHomingMissile;
    BuildEffects(weapons, root, model, turret);
    root.Attach<SoundSource>(nullptr);
    root.Attach<TankMovementMotor>().armors = Ref<Transform>(hull.transform());
    root.Attach<TankMoveController>().arenaHalfSize = Grounds::kOuterHalfSize;
}

}  // namespace

// The index is captured by value, so the recipe can run long after this call has returned.
Template TankContent::Tank(int index) {
    return Template("PlayerTank" + std::to_string(index), [index](SceneObject& root) { BuildTank(root, index); });
}

void TankContent::BuildStick(SceneObject& hud) {
    SceneObject& area = UiKit::Node(hud, "MoveJoy");
    Widget& touchArea = area.Attach<Widget>();
    // Depths rise from here: touch area -10, ring -9, arrow -8, knob -7, which puts the knob on
    // top.
    touchArea.depth = -10;
    SceneObject& panel = UiKit::Node(area, "panel");
    SceneObject& base = UiKit::Node(panel, "bg");
    base.Attach<Widget>().size = {192, 192};
    SceneObject& ring = UiKit::Node(base, "bgParent");
    SceneObject& ringHolder = UiKit::Node(ring, "bg");
    UiKit::AddSprite(ringHolder, "bg", "stick_ring", {}, {192, 192}, Color::White(), -9);
    // The arrow is offset inside this node, so turning the node carries it round the ring. It
    // spans 98 to 138 from the centre, just outside the ring's radius of 96.
    SceneObject& heading = UiKit::Node(ring, "direction");
    UiKit::AddSprite(heading, "arrow", "stick_arrow", {0, 118}, {48, 40}, Color::White(), -8);
    UiKit::AddSprite(base, "touch", "stick_knob", {}, {96, 96}, Color::White(), -7);
    ScrollCircle& stick = area.Attach<ScrollCircle>();
    // True when an enemy is under the finger, which lets the stick leave that press alone.
    stick.leavesPress = [](Vec2 pixel) { return NPCManager::EnemyUnder(pixel) != nullptr; };
    // Its Fit() runs from the first frame and needs these three references, so they are filled in
    // straight after attaching.
    StickLayout& layout = area.Attach<StickLayout>();
    layout.stick = Ref<ScrollCircle>(stick);
    layout.area = Ref<Widget>(touchArea);
    layout.panel = Ref<Transform>(panel.transform());
}

// Presses at the stick's rest place first, so the drag has a start, then moves by the deflection;
// {0, 50} ends 50 stick units above rest. Both points go through PixelOf because touches are fed
// in pixels. With no active stick nothing is fed.
bool TankContent::HoldStick(Vec2 deflection) {
    const ScrollCircle* stick = ScrollCircle::Instance;
    if (!stick || !stick->isActive()) return false;
    const Vec2 rest{stick->StartPos.x, stick->StartPos.y};
    Input::FeedTouchDown(kStickFinger, ScrollCircle::PixelOf(rest));
    Input::FeedTouchMove(kStickFinger, ScrollCircle::PixelOf({rest.x + deflection.x, rest.y + deflection.y}));
    return true;
}

// Lifts the finger where it last was, so the release adds no movement. Does nothing if the finger
// is not down.
void TankContent::ReleaseStick() {
    if (const Touch* held = Input::FindTouch(kStickFinger)) Input::FeedTouchUp(kStickFinger, held->position);
}

// The readers run after this call returns, so they capture nothing and look up the tank, weapons,
// camera or stick afresh. Where one is absent they report zero.
void TankContent::AddDumpKeys() {
    // Height is left out: a velocity of (3, 5, 4) reads as 5.
    StateDump::Add("speed", [] {
        const Transform* tank = shared.player.LiveTank();
        const Body* body = tank ? tank->owner().FindComponent<Body>() : nullptr;
        return StateDump::OneDecimal(body ? Vec3{body->velocity.x, 0, body->velocity.z}.Length() : 0.f);
    });
    // The hull object's own turn in whole degrees, not the root's; 89.6 reads as 90.
    StateDump::Add("heading", [] {
        const Transform* tank = shared.player.playerTransform.get();
        const Transform* hull = tank ? tank->Find("model/armors") : nullptr;
        return StateDump::Number(hull ? std::round(hull->worldEuler().y) : 0);
    });
    StateDump::Add("turret", [] {
        const Transform* tank = shared.player.playerTransform.get();
        const Transform* turret = tank ? tank->Find("weapons") : nullptr;
        return StateDump::Number(turret ? std::round(turret->worldEuler().y) : 0);
    });
    StateDump::Add("volleys", [] {
        const Weapons* w = shared.player.WeaponsScript.get();
        return StateDump::Number(w ? w->volleysFired() : 0);
    });
    StateDump::Add("missiles", [] {
        const Weapons* w = shared.player.WeaponsScript.get();
        return StateDump::Number(w ? w->missilesFired() : 0);
    });
    StateDump::Add("tankOnScreen", [] {
        const Transform* tank = shared.player.LiveTank();
        const Camera* camera = Camera::FindByRole(CameraRole::Main);
        if (!tank || !camera) return StateDump::Number(0);
        const Vec3 p = camera->WorldToScreen(tank->worldPosition());
        // A tank exactly on the screen's edge counts as off it.
        return StateDump::Number(p.x > 0 && p.x < Screen::width() && p.y > 0 && p.y < Screen::height() ? 1 : 0);
    });
    StateDump::Add("stick", [] {
        const ScrollCircle* stick = ScrollCircle::Instance;
        const Vec2 k = stick ? stick->KnobOffset() : Vec2{};
        // Two numbers share one value here, so they are joined by a comma and quoted as text.
        return StateDump::Quote(StateDump::OneDecimal(k.x) + "," + StateDump::OneDecimal(k.y));
    });
}

}  // namespace tw

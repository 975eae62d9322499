/*
 * Builds a fixed scene in a given World with one call and hands back the banner and its tween, so
 * the caller can choose the moment to draw. Textures and sprites are painted in code from
 * constants and a fixed seed, which makes the picture repeatable. Small helpers create an object,
 * place it, attach what it shows and return a reference for further settings. The builder chains
 * them, sharing materials and one atlas through shared pointers, and does not step the world.
 */
#pragma once
// A small battle built in code that exercises the whole drawing path: flat-
// shaded tanks, walls and crates on a textured ground, tyre marks (a dynamic
// mesh with vertex colours), a sprite-sheet explosion cell, and a battle
// interface with text, a filled health bar, radial prop timers, a stick and
// a banner halfway through its scale tween. Tests compare its picture with a
// stored one; it is also run in a window to check that both look the same.

#include <cmath>
#include <memory>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/Meshes.h"
#include "platform/render/MeshDrawable.h"
#include "platform/render/Painter.h"
#include "platform/render/SceneLight.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteDrawable.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/ScaleTween.h"
#include "platform/ui/InterfaceRoot.h"

namespace tw::showcase {

inline MaterialPtr Flat(Color c) { return std::make_shared<Material>(Shading::Flat, c); }

inline TexturePtr GroundTexture() {
    auto t = std::make_shared<Texture>(128, 128, Color::Rgb(0x7a8a4a));
    Painter p(*t);
    // Soft patches of lighter and darker grass, then a few pebbles.
    unsigned seed = 7;
    // The pattern depends on the seed alone. Unsigned arithmetic wraps by definition, and the
    // shift and mask take bits 16 to 30, giving 0 to 32767.
    const auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16 & 0x7fff; };
    for (int i = 0; i < 40; ++i) {
        const float x = next() % 128, y = next() % 128, r = 4 + next() % 10;
        p.Circle({x, y}, r, (i % 2 ? Color::Rgb(0x8c9b55) : Color::Rgb(0x6d7d42)).WithAlpha(0.45f),
                 Color::Rgb(0x7a8a4a).WithAlpha(0.f));
    }
    // Inside braces the two calls run left to right, so x takes the earlier number; a plain
    // argument list would leave that order to the compiler.
    for (int i = 0; i < 12; ++i) p.Circle({float(next() % 128), float(next() % 128)}, 1.5f, Color::Rgb(0x9a9480));
    t->wrap = true;
    return t;
}

// A 3 × 3 sheet of explosion frames: a bright core that grows into smoke.
inline TexturePtr ExplosionSheet() {
    auto t = std::make_shared<Texture>(192, 192);
    Painter p(*t);
    for (int i = 0; i < 9; ++i) {
        // Cells are 64 wide, counted along rows: i = 4 gives column 1, row 1 and the centre (96,
        // 96).
        const Vec2 c{32.f + 64 * (i % 3), 32.f + 64 * (i / 3)};
        const float grow = (i + 1) / 9.f;
        const Color smoke = LerpColor(Color::Rgb(0xff7a1a), Color::Rgb(0x4a4440), grow).WithAlpha(0.9f - 0.5f * grow);
        for (int k = 0; k < 6; ++k) {
            // 1.047 is about a sixth of a full turn in radians, so six puffs ring the centre;
            // adding i turns the ring by one radian from frame to frame.
            const float a = k * 1.047f + i;
            p.Circle(c + Vec2{std::cos(a), std::sin(a)} * (8 + 12 * grow), 10 + 8 * grow, smoke, smoke.WithAlpha(0));
        }
        // Painted after the smoke so it lies on top. Its radius shrinks from about 21.8 in the
        // first frame to 4 in the last.
        p.Circle(c, 20 * (1 - grow) + 4, Color::Rgb(0xfff3b0), Color::Rgb(0xffa020).WithAlpha(0.f));
    }
    return t;
}

// Shapes are offset from r.x and r.y, the place their sprite has in the atlas; fixed coordinates
// would land on other sprites. Borders equal the corner radius, 14 for panel and button and 12 for
// bar_bg, which keeps round corners out of the stretched middle when sliced.
inline SpriteAtlasPtr InterfaceAtlas() {
    auto atlas = std::make_shared<SpriteAtlas>(512, 512);
    const SpriteBorder round{14, 14, 14, 14};
    atlas->Add("panel", 48, 48, [](Painter& p, const Rect& r) {
        p.RoundedRect(r, 14, Color::Rgb(0x1d2633, 0.86f), Color::Rgb(0x111821, 0.9f));
        p.RoundedOutline(r, 14, 2.5f, Color::Rgb(0x6f8fb0, 0.8f));
    }, round);
    atlas->Add("button", 48, 48, [](Painter& p, const Rect& r) {
        p.RoundedRect({r.x, r.y + 3, r.width, r.height - 3}, 14, Color::Rgb(0x8a3d00), Color::Rgb(0x6a2a00));
        p.RoundedRect({r.x, r.y, r.width, r.height - 4}, 14, Color::Rgb(0xffc340), Color::Rgb(0xff7a10));
        p.RoundedRect({r.x + 5, r.y + 4, r.width - 10, 12}, 6, Color(1, 1, 1, 0.35f), Color(1, 1, 1, 0.05f));
    }, round);
    atlas->Add("bar_bg", 32, 32, [](Painter& p, const Rect& r) {
        p.RoundedRect(r, 12, Color::Rgb(0x0b0f14, 0.85f));
        p.RoundedOutline(r, 12, 2, Color::Rgb(0xe8eef5, 0.9f));
    }, {12, 12, 12, 12});
    // Square ends: a filled bar is cut, not squeezed.
    atlas->Add("bar_fill", 64, 24, [](Painter& p, const Rect& r) {
        p.RoundedRect(r, 0, Color::Rgb(0x8cff6a), Color::Rgb(0x1fa23a));
        p.RoundedRect({r.x, r.y + 3, r.width, 6}, 0, Color(1, 1, 1, 0.4f), Color(1, 1, 1, 0.1f));
    });
    atlas->Add("coin", 64, 64, [](Painter& p, const Rect& r) {
        const Vec2 c{r.x + 32, r.y + 32};
        p.Circle(c, 30, Color::Rgb(0xa86a00));
        p.Circle(c, 27, Color::Rgb(0xffe06a), Color::Rgb(0xf0a400));
        p.Ring(c, 20, 3, Color::Rgb(0xc88400));
        p.Polygon({{c.x - 4, c.y - 12}, {c.x + 4, c.y - 12}, {c.x + 4, c.y + 12}, {c.x - 4, c.y + 12}},
                  Color::Rgb(0xc88400));
        p.Circle({c.x - 9, c.y - 11}, 6, Color(1, 1, 1, 0.7f), Color(1, 1, 1, 0));
    });
    // Plain white, so the widget's colour decides what is seen: the prop buttons use this one
    // sprite for both a dark back and a blue timer.
    atlas->Add("disc", 96, 96, [](Painter& p, const Rect& r) { p.Circle({r.x + 48, r.y + 48}, 46, Color::White()); });
    atlas->Add("ring", 160, 160, [](Painter& p, const Rect& r) {
        const Vec2 c{r.x + 80, r.y + 80};
        p.Circle(c, 78, Color(1, 1, 1, 0.10f));
        p.Ring(c, 78, 5, Color(1, 1, 1, 0.55f));
    });
    atlas->Add("knob", 80, 80, [](Painter& p, const Rect& r) {
        const Vec2 c{r.x + 40, r.y + 40};
        p.Circle(c, 38, Color::Rgb(0xdfe9f5, 0.95f), Color::Rgb(0x7d93ad, 0.95f));
        p.Ring(c, 38, 3, Color::Rgb(0xffffff, 0.9f));
    });
    atlas->Add("pause", 40, 40, [](Painter& p, const Rect& r) {
        p.RoundedRect({r.x + 9, r.y + 7, 8, 26}, 3, Color::White());
        p.RoundedRect({r.x + 23, r.y + 7, 8, 26}, 3, Color::White());
    });
    atlas->Add("shield", 64, 64, [](Painter& p, const Rect& r) {
        p.Polygon({{r.x + 32, r.y + 6}, {r.x + 56, r.y + 16}, {r.x + 52, r.y + 40}, {r.x + 32, r.y + 58},
                   {r.x + 12, r.y + 40}, {r.x + 8, r.y + 16}}, Color::Rgb(0x2f7fff));
        p.Polygon({{r.x + 32, r.y + 12}, {r.x + 50, r.y + 19}, {r.x + 47, r.y + 38}, {r.x + 32, r.y + 51}},
                  Color::Rgb(0x8fc4ff));
    });
    atlas->Add("fire", 64, 64, [](Painter& p, const Rect& r) {
        p.Polygon({{r.x + 32, r.y + 4}, {r.x + 50, r.y + 30}, {r.x + 48, r.y + 48}, {r.x + 32, r.y + 60},
                   {r.x + 16, r.y + 48}, {r.x + 14, r.y + 30}}, Color::Rgb(0xff4a1a));
        p.Circle({r.x + 32, r.y + 44}, 11, Color::Rgb(0xffe070), Color::Rgb(0xffa030));
    });
    atlas->Add("repair", 64, 64, [](Painter& p, const Rect& r) {
        p.RoundedRect({r.x + 24, r.y + 8, 16, 48}, 4, Color::Rgb(0xff3b3b));
        p.RoundedRect({r.x + 8, r.y + 24, 48, 16}, 4, Color::Rgb(0xff3b3b));
    });
    return atlas;
}

// The position is in the parent's space, so a part follows its parent. Mesh and material come by
// value, leaving the caller's own pointers good for the next part.
inline SceneObject& Part(World& w, SceneObject& parent, const char* name, MeshPtr mesh, MaterialPtr m, Vec3 at) {
    SceneObject& o = w.CreateObject(name, &parent);
    o.transform().SetLocalPosition(at);
    o.Attach<MeshDrawable>(std::move(mesh), std::move(m));
    return o;
}

// Head, hatch and barrel hang under the turret and the turret under the tank, so the yaws add up:
// 12 and 30 point the player's barrel to 42 degrees. The tracks are 0.9 high and centred at 0.45,
// so a tank placed at y = 0 stands on the ground.
inline SceneObject& Tank(World& w, const char* name, Vec3 at, float yaw, float turretYaw, Color paint) {
    SceneObject& tank = w.CreateObject(name);
    tank.transform().SetWorldPosition(at);
    tank.transform().SetWorldEuler({0, yaw, 0});
    const MaterialPtr body = Flat(paint), dark = Flat(Color::Rgb(0x2a2d31)), trim = Flat(LerpColor(paint, Color::White(), 0.25f));
    Part(w, tank, "hull", Meshes::Box({2.2f, 0.8f, 3.2f}), body, {0, 0.7f, 0});
    Part(w, tank, "trackL", Meshes::Box({0.7f, 0.9f, 3.6f}), dark, {-1.3f, 0.45f, 0});
    Part(w, tank, "trackR", Meshes::Box({0.7f, 0.9f, 3.6f}), dark, {1.3f, 0.45f, 0});
    SceneObject& turret = w.CreateObject("turret", &tank);
    turret.transform().SetLocalPosition({0, 1.35f, -0.1f});
    turret.transform().SetLocalEuler({0, turretYaw, 0});
    Part(w, turret, "head", Meshes::Box({1.5f, 0.6f, 1.6f}), trim, {0, 0, 0});
    Part(w, turret, "hatch", Meshes::Cylinder(0.35f, 0.2f, 12), body, {0.2f, 0.38f, -0.3f});
    SceneObject& barrel = Part(w, turret, "barrel", Meshes::Cylinder(0.16f, 2.2f, 10), dark, {0, 0, 1.7f});
    // The cylinder stands upright as made; a quarter turn about x lays it along z. It then runs
    // from z = 0.6 to 2.8, with its rear end hidden inside the head, whose front is at 0.8.
    barrel.transform().SetLocalEuler({90, 0, 0});
    return tank;
}

// Two parallel fading tracks behind the player's tank.
inline MeshPtr TyreMarks(Vec3 from, Vec3 to) {
    auto mesh = std::make_shared<Mesh>();
    const int steps = 16;
    // The ends must differ and must not lie straight above each other, or the cross product is
    // zero and has no direction.
    const Vec3 along = (to - from).Normalized(), side = Cross(Vec3::Up(), along).Normalized();
    // The offsets match the x of the two track boxes in Tank, so the marks line up with them.
    for (const float offset : {-1.3f, 1.3f})
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / steps;
            // Lifted 0.03 off the ground so the two surfaces do not share a depth and flicker.
            const Vec3 c = Lerp(from, to, t) + side * offset + Vec3{0, 0.03f, 0};
            const Color mark(0.18f, 0.16f, 0.12f, 0.55f * t);
            mesh->AddVertex(c - side * 0.3f, {0, t});
            // One colour for each vertex, pushed right after it: the two lists are matched by
            // index. Alpha rises from 0 at the start to 0.55 at the end.
            mesh->colors.push_back(mark);
            mesh->AddVertex(c + side * 0.3f, {1, t});
            mesh->colors.push_back(mark);
            // The first pair of a strip has nothing behind it. Without this skip the second strip
            // would be joined to the end of the first.
            if (i == 0) continue;
            // The last four vertices are the previous pair and the new one: at i = 1 of the first
            // strip a is 0, and the quad is 0, 1, 3 and 0, 3, 2.
            const int a = static_cast<int>(mesh->vertices.size()) - 4;
            mesh->AddTriangle(a, a + 1, a + 3);
            mesh->AddTriangle(a, a + 3, a + 2);
        }
    return mesh;
}

inline SceneObject& Widget2D(World& w, SceneObject& parent, const char* name, Vec3 at) {
    SceneObject& o = w.CreateObject(name, &parent);
    o.transform().SetLocalPosition(at);
    return o;
}

inline Sprite& AddSprite(SceneObject& o, const SpriteAtlasPtr& atlas, const char* sprite, Vec2 size,
                         SpriteFit fit = SpriteFit::Stretched, int depth = 0) {
    Sprite& s = o.Attach<Sprite>(atlas, sprite, fit);
    s.size = size;
    s.depth = depth;
    return s;
}

inline Label& AddLabel(SceneObject& o, std::string text, float size, Color c, TextAlign align, int depth = 5) {
    Label& l = o.Attach<Label>(std::move(text), size);
    l.color = c;
    l.alignment = align;
    l.edge = TextEdge::Outline;
    l.edgeColor = Color(0.05f, 0.07f, 0.1f, 0.85f);
    l.depth = depth;
    return l;
}

struct Showcase {
    SceneObject* banner = nullptr;
    ScaleTween* bannerTween = nullptr;
};

// Sets the tween up but leaves starting it to the caller. The returned pointers refer to objects
// living in the world, so they must not be used after it is gone.
inline Showcase Build(World& world) {
    Showcase out;
    SceneLight& light = world.Service<SceneLight>();
    light.ambientColor = {0.55f, 0.56f, 0.62f, 1};

    SceneObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.transform().SetWorldPosition({0, 24, -17});
    cameraObject.transform().LookAt({0, 0, 1});
    Camera& camera = cameraObject.Attach<Camera>();
    camera.fieldOfView = 52;
    camera.backgroundColor = Color::Rgb(0x2b3a2a);

    SceneObject& ground = world.CreateObject("ground");
    auto groundMaterial = Flat(Color::White());
    groundMaterial->SetMainTexture(GroundTexture());
    auto groundMesh = std::make_shared<Mesh>();
    // A grid of tiles, each mapping one whole repeat of the ground texture.
    const int tiles = 20;
    const float span = 160;
    for (int z = 0; z < tiles; ++z)
        for (int x = 0; x < tiles; ++x) {
            // span is a float, so the division keeps fractions. Tiles are 8 units wide: x = 0
            // starts at -80 and x = 19 ends at 80.
            const float x0 = -span / 2 + span * x / tiles, z0 = -span / 2 + span * z / tiles, d = span / tiles;
            // Tiles do not share corners, because a shared vertex could not hold the texture
            // coordinate 1 for one tile and 0 for the next.
            const int a = groundMesh->AddVertex({x0, 0, z0}, {0, 1});
            groundMesh->AddVertex({x0 + d, 0, z0}, {1, 1});
            groundMesh->AddVertex({x0 + d, 0, z0 + d}, {1, 0});
            groundMesh->AddVertex({x0, 0, z0 + d}, {0, 0});
            // Both triangles wind the same way and face up; swapping two indices would turn one of
            // them to face down.
            groundMesh->AddTriangle(a, a + 2, a + 1);
            groundMesh->AddTriangle(a, a + 3, a + 2);
        }
    // The ground takes turn -2 and the tyre marks -1, so the see-through marks are blended over a
    // floor that is already drawn.
    ground.Attach<MeshDrawable>(groundMesh, groundMaterial).drawTurn = -2;

    const MaterialPtr wall = Flat(Color::Rgb(0xb8a58a)), wallTop = Flat(Color::Rgb(0xd8c8aa));
    for (int i = 0; i < 5; ++i) {
        SceneObject& block = world.CreateObject("newwall");
        block.transform().SetWorldPosition({-15.f, 0.9f, -4.f + 2.2f * i});
        block.Attach<MeshDrawable>(Meshes::Box({2.1f, 1.8f, 2.1f}), i % 2 ? wall : wallTop);
    }
    const MaterialPtr crate = Flat(Color::Rgb(0xc98b3c));
    // Two crates stand on the ground with centres at half their 1.4 height; the third, at 0.7 +
    // 1.4 = 2.1, rests on them.
    for (const Vec3 at : {Vec3{13, 0.7f, -5}, Vec3{14.6f, 0.7f, -4.6f}, Vec3{13.8f, 2.1f, -4.8f}}) {
        SceneObject& box = world.CreateObject("crate");
        box.transform().SetWorldPosition(at);
        box.transform().SetWorldEuler({0, at.x * 7, 0});
        box.Attach<MeshDrawable>(Meshes::Box({1.4f, 1.4f, 1.4f}), crate);
    }
    SceneObject& barrel = world.CreateObject("oil");
    barrel.transform().SetWorldPosition({-8, 0.8f, -3});
    barrel.Attach<MeshDrawable>(Meshes::Cylinder(0.6f, 1.6f, 16), Flat(Color::Rgb(0xc23b2b)));

    SceneObject& marks = world.CreateObject("skid");
    auto markMaterial = std::make_shared<Material>(Shading::Unlit);
    // The marks wind the other way from the ground's tiles, so a one-sided material would show
    // them from below, not to this camera.
    markMaterial->doubleSided = true;
    // The path runs 2 in x over 9 in z, about 12.5 degrees, close to the player's yaw of 12, and
    // ends just behind that tank.
    marks.Attach<MeshDrawable>(TyreMarks({-3, 0, -12}, {-1, 0, -3}), markMaterial).drawTurn = -1;
    Tank(world, "Player", {-0.8f, 0, -2}, 12, 30, Color::Rgb(0x3d8fd6));
    Tank(world, "Enemy1", {9, 0, 2}, 240, -30, Color::Rgb(0xd6453d));
    Tank(world, "Enemy2", {-9, 0, 6}, 150, 15, Color::Rgb(0xd6453d));
    Tank(world, "Boss", {13, 0, 14}, 230, 0, Color::Rgb(0x8a4fd0)).transform().SetLocalScale({1.4f, 1.4f, 1.4f});

    SceneObject& blast = world.CreateObject("explosion");
    blast.transform().SetWorldPosition({9, 2.6f, 2});
    auto blastMaterial = std::make_shared<Material>(Shading::Unlit);
    blastMaterial->SetMainTexture(ExplosionSheet());
    blastMaterial->SetMainTextureScale({0.33f, 0.33f});
    // Picks column 1, row 1 of the sheet, the middle of nine frames. Rows count down from the top,
    // hence the subtraction from 1: 1 - 0.33 - 0.33 gives 0.34.
    blastMaterial->SetMainTextureOffset({0.33f * 1, 1 - 0.33f - 0.33f * 1});
    blast.Attach<SpriteDrawable>(blastMaterial, Vec2{6, 6});

    // The interface.
    const SpriteAtlasPtr atlas = InterfaceAtlas();
    SceneObject& root = world.CreateObject("InterfaceRoot");
    root.Attach<InterfaceRoot>();
    SceneObject& uiCameraObject = world.CreateObject("WidgetCamera", &root);
    uiCameraObject.Attach<Camera>().role = CameraRole::Widget;
    SceneObject& hud = world.CreateObject("GameUI", &root);
    hud.Attach<Panel>().depth = 1;

    SceneObject& goldBox = Widget2D(world, hud, "goldBox", {-500, 318, 0});
    AddSprite(goldBox, atlas, "panel", {240, 64}, SpriteFit::Sliced);
    AddSprite(Widget2D(world, goldBox, "coin", {-86, 0, 0}), atlas, "coin", {50, 50}, SpriteFit::Stretched, 2);
    AddLabel(Widget2D(world, goldBox, "gold", {-50, 0, 0}), "12,450", 34, Color::Rgb(0xffe27a), TextAlign::Left);

    SceneObject& waveBox = Widget2D(world, hud, "waveBox", {0, 318, 0});
    AddSprite(waveBox, atlas, "panel", {220, 64}, SpriteFit::Sliced);
    AddLabel(Widget2D(world, waveBox, "wave", {0, 0, 0}), "WAVE 3/8", 32, Color::White(), TextAlign::Center);

    SceneObject& health = Widget2D(world, hud, "BloodBar", {-420, 250, 0});
    AddSprite(health, atlas, "bar_bg", {400, 34}, SpriteFit::Sliced);
    Sprite& fill = AddSprite(Widget2D(world, health, "fill", {0, 0, 0}), atlas, "bar_fill", {388, 24},
                             SpriteFit::Filled, 1);
    // Matches the 680 / 1000 written in the label below; the two are set separately and must be
    // changed together.
    fill.fill.amount = 0.68f;
    AddLabel(Widget2D(world, health, "hp", {0, 0, 0}), "680 / 1000", 20, Color::White(), TextAlign::Center, 3);

    SceneObject& pause = Widget2D(world, hud, "Pause", {588, 318, 0});
    AddSprite(pause, atlas, "button", {76, 68}, SpriteFit::Sliced);
    pause.Attach<Button>();
    AddSprite(Widget2D(world, pause, "icon", {0, 2, 0}), atlas, "pause", {40, 40}, SpriteFit::Stretched, 2);

    const char* props[3] = {"repair", "shield", "fire"};
    const char* names[3] = {"FixBox", "Shield", "FirePower"};
    const float timers[3] = {1.f, 0.62f, 0.3f};
    // The three arrays are read by the same index. Within a button the depths stack disc 0, timer
    // 1, icon 2 and count 3, and the counts run x3, x2, x1.
    for (int i = 0; i < 3; ++i) {
        SceneObject& button = Widget2D(world, hud, names[i], {340.f + 110 * i, -290, 0});
        Sprite& back = AddSprite(button, atlas, "disc", {96, 96});
        back.color = Color::Rgb(0x141c26, 0.85f);
        button.Attach<Button>();
        Sprite& timer = AddSprite(Widget2D(world, button, "timer", {0, 0, 0}), atlas, "disc", {88, 88},
                                  SpriteFit::Filled, 1);
        timer.fill.direction = FillDirection::Radial;
        timer.fill.amount = timers[i];
        timer.color = Color::Rgb(0x55c8ff, 0.55f);
        AddSprite(Widget2D(world, button, "icon", {0, 0, 0}), atlas, props[i], {56, 56}, SpriteFit::Stretched, 2);
        std::string count = "x";
        count += std::to_string(3 - i);
        AddLabel(Widget2D(world, button, "count", {30, -34, 0}), count, 24,
                 Color::Rgb(0xffe27a), TextAlign::Center, 3);
    }

    SceneObject& stick = Widget2D(world, hud, "MoveJoy", {-470, -200, 0});
    AddSprite(stick, atlas, "ring", {220, 220});
    AddSprite(Widget2D(world, stick, "touch", {34, 22, 0}), atlas, "knob", {96, 96}, SpriteFit::Stretched, 1);

    SceneObject& banner = Widget2D(world, hud, "TipWavePanel", {0, 190, 0});
    // A panel of its own at depth 3, against 1 for the hud, ranks the banner as a group, so its
    // sprite depth of 0 does not put it under hud labels at 5.
    banner.Attach<Panel>().depth = 3;
    AddSprite(banner, atlas, "button", {460, 96}, SpriteFit::Sliced);
    AddLabel(Widget2D(world, banner, "waveSprite", {0, 4, 0}), "NEW WAVE!", 54, Color::White(), TextAlign::Center);
    ScaleTween& tween = banner.Attach<ScaleTween>();
    tween.from = {0.4f, 0.4f, 1};
    tween.to = {1, 1, 1};
    tween.duration = 0.4f;
    tween.ease = Ease::BackOut;
    out.banner = &banner;
    out.bannerTween = &tween;
    return out;
}

}  // namespace tw::showcase

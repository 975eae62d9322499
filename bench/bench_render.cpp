// One battle-sized frame drawn offscreen at 1280 × 720 by SDL's software
// renderer: 40 tanks of six boxes, 300 camera-facing sprites, and an
// interface of 60 widgets, a third of them text.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/AllocationCounter.h"
#include "platform/raster/OffscreenCanvas.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshDrawable.h"
#include "platform/render/Meshes.h"
#include "platform/render/SpriteDrawable.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceRoot.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"


namespace tw {
namespace {

// Fills an empty world through a fixed sequence with no random numbers, so each run draws the same
// scene. The tanks, sprites and widgets get their places from the loop index alone.
void BuildBattle(World& world) {
    SceneObject& eye = world.CreateObject("Main Camera");
    eye.transform().SetWorldPosition({0, 40, -30});
    eye.transform().LookAt({0, 0, 0});
    eye.Attach<Camera>().fieldOfView = 55;

    SceneObject& ground = world.CreateObject("ground");
    ground.Attach<MeshDrawable>(Meshes::Plane(200, 200), std::make_shared<Material>(Shading::Flat, Color::Rgb(0x7a8a4a)))
        .drawTurn = -1;

    // Both paints and these four meshes are made once and shared by all the tanks; only the small
    // box on top is requested anew for each tank.
    const MaterialPtr paint = std::make_shared<Material>(Shading::Flat, Color::Rgb(0xd6453d));
    const MaterialPtr dark = std::make_shared<Material>(Shading::Flat, Color::Rgb(0x2a2d31));
    const MeshPtr hull = Meshes::Box({2.2f, 0.8f, 3.2f}), track = Meshes::Box({0.7f, 0.9f, 3.6f});
    const MeshPtr head = Meshes::Box({1.5f, 0.6f, 1.6f}), gun = Meshes::Box({0.3f, 0.3f, 2.2f});
    for (int i = 0; i < 40; ++i) {
        SceneObject& tank = world.CreateObject("Enemy");
        // Eight tanks to a row: the remainder picks the column and the whole-number division the
        // row. Tank 39 is in column 7, row 4, so it stands at x = 27, z = 18.
        tank.transform().SetWorldPosition({-36.f + 9 * (i % 8), 0, -18.f + 9 * (i / 8)});
        // Steps of 37 degrees give every tank a different heading; tank 10, at 370, faces 10
        // degrees.
        tank.transform().SetWorldEuler({0, 37.f * i, 0});
        // Parts are children of the tank and placed in its local space, so they take on its
        // position and heading.
        const auto part = [&](const MeshPtr& mesh, const MaterialPtr& m, Vec3 at) {
            SceneObject& o = world.CreateObject("part", &tank);
            o.transform().SetLocalPosition(at);
            o.Attach<MeshDrawable>(mesh, m);
        };
        part(hull, paint, {0, 0.7f, 0});
        part(track, dark, {-1.3f, 0.45f, 0});
        part(track, dark, {1.3f, 0.45f, 0});
        part(head, paint, {0, 1.35f, 0});
        part(gun, dark, {0, 1.35f, 1.6f});
        part(Meshes::Box({0.6f, 0.3f, 0.6f}), dark, {0.3f, 1.75f, -0.3f});
    }

    auto puff = std::make_shared<Material>(Shading::Unlit, Color(1, 0.8f, 0.4f, 0.7f));
    puff->SetMainTexture(std::make_shared<Texture>(64, 64, Color(1, 1, 1, 0.8f)));
    for (int i = 0; i < 300; ++i) {
        SceneObject& s = world.CreateObject("puff");
        // Sine and cosine scatter the sprites within 35 units of the centre in x and 22 in z, at
        // heights 1 to 5.
        s.transform().SetWorldPosition({std::sin(i * 1.7f) * 35, 1.f + i % 5, std::cos(i * 0.9f) * 22});
        s.Attach<SpriteDrawable>(puff, Vec2{1.2f, 1.2f});
    }

    SceneObject& root = world.CreateObject("InterfaceRoot");
    root.Attach<InterfaceRoot>();
    world.CreateObject("WidgetCamera", &root).Attach<Camera>().role = CameraRole::Widget;
    SceneObject& hud = world.CreateObject("GameUI", &root);
    hud.Attach<Panel>();
    const auto bar = std::make_shared<Texture>(32, 8, Color::Rgb(0x55c8ff));
    for (int i = 0; i < 60; ++i) {
        SceneObject& w = world.CreateObject("widget", &hud);
        // Ten columns by six rows, from (-560, -300) for widget 0 to (520, 250) for widget 59.
        w.transform().SetLocalPosition({-560.f + 120 * (i % 10), -300.f + 110 * (i / 10), 0});
        if (i % 3 == 0) {
            std::string count = "x";
            // The labels differ in text and length, from "x0" to "x399".
            count += std::to_string(i * 7);
            Label& text = w.Attach<Label>(count, 26);
            text.edge = TextEdge::Shadow;
        } else {
            // The images alternate between the shared texture and none, 20 of each.
            Image& image = w.Attach<Image>(i % 3 == 1 ? bar : nullptr);
            image.size = {96, 40};
            image.color = Color(0.1f, 0.14f, 0.2f, 0.8f);
        }
    }
}

// The world is stepped once, before the first draw, and not again, so the timed loop measures
// drawing without game logic.
void BM_BattleFrame(benchmark::State& state) {
    World world;
    BuildBattle(world);
    world.Step(1.f / 60);
    OffscreenCanvas canvas(1280, 720);
    canvas.Draw(world);  // uploads textures and text once, as the first frame of a battle does
    long long frames = 0, allocated = 0;
    for (auto _ : state) {
        // The counter is read right before and after the draw, which keeps allocations made
        // elsewhere in the loop out of the sum. Relaxed order is enough because only the number
        // matters.
        const long long at = bench::allocations.load(std::memory_order_relaxed);
        canvas.Draw(world);
        allocated += bench::allocations.load(std::memory_order_relaxed) - at;
        ++frames;
    }
    // Dividing as doubles keeps rare allocations visible: 3 in 200 frames show as 0.015, not 0.
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw

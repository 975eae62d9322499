// A battle frame with every shell, pickup and effect playing at once: shells
// of both sides and homing missiles in flight, coins and power-ups lying with
// their glow, mines, scorch marks fading, debris, explosions' fireballs,
// death marks, gain texts and health bars floating, the low-health overlay
// pulsing, a muzzle flash flickering and tyre marks being laid. Nothing of it
// ends while the benchmark runs (pickups stay, debris and scorch marks hold,
// the mines' health bars keep showing), so a frame costs the same however
// long it is measured. Each case reports the heap allocations of a steady
// frame (it must be none).

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/Bullet.h"
#include "battle/FloatingEffect.h"
#include "battle/Fragment.h"
#include "battle/MaterialFlash.h"
#include "battle/MuzzleFlashAnimate.h"
#include "battle/ObjectBuffer.h"
#include "battle/Props.h"
#include "battle/Skidmarks.h"
#include "battle/SpriteFlipbook.h"
#include "battle/TexAnima.h"
#include "bench/AllocationCounter.h"
#include "content/BattlePools.h"
#include "content/BattleScene.h"
#include "content/EffectSheets.h"
#include "content/GameContent.h"
#include "content/ShotContent.h"
#include "content/StartScene.h"
#include "data/UserData.h"
#include "flow/UIManager.h"
#include "platform/physics/Collider.h"
#include "platform/raster/OffscreenCanvas.h"
#include "platform/render/Drawable.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteDrawable.h"
#include "platform/scene/World.h"
#include "platform/storage/DataFolder.h"
#include "shared/SharedState.h"

namespace tw {
namespace {

constexpr float kFrame = 1.f / 60;
constexpr double kForever = 1e9;

class EffectsBattle {
public:
    EffectsBattle() : folder_(std::filesystem::temp_directory_path() / "tankwaves-bench-effects") {
        std::filesystem::create_directories(folder_);
        DataFolder::SetPath(folder_.string());
        World::SetCurrent(&world);
        GameContent::Register();
        world.LoadScene(StartScene::kName);
        world.Step(kFrame);
        manager = UIManager::UIManagerScript;
        // The way into a battle closes the menus.
        if (SceneObject* menu = manager->gameMenu.get()) world.Destroy(*menu);
        shared.level.curlevel = 0;
        world.LoadScene(BattleScene::kName);
        manager->ShowGameScene();
        // The ground is drawn but its walls stop no shell, so the shells fly on.
        if (SceneObject* ground = manager->curLevelScene.get()) {
            std::vector<Collider*> walls;
            ground->CollectComponentsBelow(walls);
            for (Collider* wall : walls) wall->SetEnabled(false);
        }
        for (int i = 0; i < 40; ++i) world.Step(kFrame);
        Fill();
        // Long enough for every shell to come round once: own materials made, lists and grids grown.
        for (int i = 0; i < 240; ++i) Frame();
    }
    ~EffectsBattle() {
        World::SetCurrent(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    void Frame() {
        world.Step(kFrame);
        // The tank keeps driving in a circle, its wheels laying marks.
        ++tick_;
        const float a = static_cast<float>(tick_) * 0.05f;
        wheel_ = manager->skid->AddSkidMark({std::cos(a) * 12, 0, std::sin(a) * 12}, Vec3::Up(), 0.5f, wheel_);
        // Shells that fly out of the field come back in at its other side, as new ones would.
        for (const Ref<Transform>& shell : shells_)
            if (Transform* t = shell.get(); t && std::abs(t->worldPosition().x) > 32)
                t->SetWorldPosition({-std::copysign(31.f, t->worldPosition().x), 1, t->worldPosition().z});
        if (tick_ % 7 == 0)
            if (MaterialFlash* flash = mineFlash_.get()) flash->Flash();
        HoldEverything();
    }

    World world;
    UIManager* manager = nullptr;

private:
    // What would end on its own by its timed call (a pickup's time on the field, debris going back to its pool) stays.
    void Take(int pool, Vec3 at, Quat turn = Quat::Identity()) {
        last_ = ObjectBuffer::InstantiateObject(pool, at, turn);
        if (!last_) return;
        if (Props* pickup = last_->FindComponent<Props>()) pickup->CancelCalls();
        if (Fragment* debris = last_->FindComponent<Fragment>()) debris->CancelCalls();
        if (TexAnima* scorch = last_->FindComponent<TexAnima>()) scorches_.emplace_back(*scorch);
    }

    // Scorch marks stay dark and the mines' health bars stay up.
    void HoldEverything() {
        for (const Ref<TexAnima>& scorch : scorches_)
            if (TexAnima* mark = scorch.get()) mark->a = 1;
        for (const Ref<Props>& mine : mines_)
            if (Props* m = mine.get()) m->showBloodTime = 0;
    }

    void Fill() {
        shared.player.playerHP = 12;  // the overlay pulses
        UserData::Instance().player_attribute.propsAdsorption = 1;  // pickups lie still
        // Shells fly in lanes across the field, clear of everything they could hit.
        for (int i = 0; i < 24; ++i) {
            Take(BattlePools::kPlayerShellSet0 + i % 3, {-30.f + 2.5f * i, 1, -22.f - 0.5f * (i % 8)}, Quat::YawAlong({1, 0, 0}));
            Endless();
            Take(BattlePools::kPatternShellFirst + i % 6, {-30.f + 2.5f * i, 1, 24.f + 0.5f * (i % 8)}, Quat::YawAlong({-1, 0, 0}));
            Endless();
        }
        for (int i = 0; i < 6; ++i) {
            Take(BattlePools::kHomingMissile, {-30.f + 10 * i, 1, -30}, Quat::YawAlong({1, 0, 0}));
            Endless();
        }
        for (int i = 0; i < 16; ++i) Take(8, {-24.f + 3 * i, 0, 8});
        for (int pool : {20, 21, 22, 23}) Take(pool, {-12.f + 2 * pool - 40, 0, -8});
        for (int i = 0; i < 4; ++i) {
            Take(ObjectBuffer::kEnemyMine, {-20.f + 10 * i, 0, 16});
            if (Props* mine = last_->FindComponent<Props>()) {
                mine->ApplyPlayDamage(1);  // its health bar shows
                mineFlash_ = mine->flash;
                mines_.emplace_back(*mine);
            }
        }
        for (int i = 0; i < 10; ++i) Take(ObjectBuffer::kDeathEffect, {-18.f + 4 * i, 0.1f, -4}, Quat::FromEuler(-90, 0, 0));
        for (int i = 0; i < 6; ++i) Take(ObjectBuffer::kDebrisA + i % 2, {-15.f + 6 * i, 0.2f, 4}, Quat::FromEuler(-90, 0, 0));
        for (int i = 0; i < 4; ++i) Fireball({-12.f + 8 * i, 4, 12});
        const Template* widgets[] = {&manager->deadlySpecialEffect, &manager->AddCoinTemplate, &manager->AddPropTemplate};
        for (int i = 0; i < 9; ++i)
            if (SceneObject* w = manager->TakeFloatingWidget(*widgets[i % 3]))
                w->FindComponent<SpecialEffect>()->setPos({-16.f + 4 * i, 1, 0}, false);
        // The guns' muzzle flashes flicker as in a burst.
        if (Transform* tank = shared.player.LiveTank()) {
            std::vector<MuzzleFlashAnimate*> flashes;
            tank->owner().CollectComponentsBelow(flashes);
            for (MuzzleFlashAnimate* flash : flashes)
                if (Drawable* look = flash->fireRender.get()) look->SetEnabled(true);
        }
    }

    // Shells that outlive the measurement.
    void Endless() {
        if (Bullet* shell = last_ ? last_->FindComponent<Bullet>() : nullptr) {
            shell->_destroyTime = kForever;
            shells_.emplace_back(shell->transform());
        }
    }

    void Fireball(Vec3 at) {
        const Template burst("fireball", [](SceneObject& root) {
            auto look = std::make_shared<Material>(Shading::Unlit);
            look->SetMainTexture(EffectSheets::Explosion());
            root.Attach<SpriteDrawable>(look, Vec2{4, 4});
            root.Attach<SpriteFlipbook>().duration = kForever;
        });
        if (SceneObject* ball = world.MakeCopy(burst)) ball->transform().SetWorldPosition(at);
    }

    std::filesystem::path folder_;
    SceneObject* last_ = nullptr;
    Ref<MaterialFlash> mineFlash_;
    std::vector<Ref<Transform>> shells_;
    std::vector<Ref<TexAnima>> scorches_;
    std::vector<Ref<Props>> mines_;
    int wheel_ = -1;
    long tick_ = 0;
};

void ReportAllocations(benchmark::State& state, long long before) {
    const double perFrame = static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = perFrame;
    if (perFrame > 0) state.SkipWithError("a steady battle frame allocated");
}

void BM_BattleStepWithEveryEffect(benchmark::State& state) {
    EffectsBattle battle;
    const long long before = bench::allocations.load();
    for (auto _ : state) battle.Frame();
    ReportAllocations(state, before);
}
BENCHMARK(BM_BattleStepWithEveryEffect)->Unit(benchmark::kMicrosecond);

// Drawn at a screen size, with every figure of the battle screen changing each frame.
void BM_BattleFrameDrawnWithEveryEffect(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    Screen::SetSize(width, height);
    EffectsBattle battle;
    OffscreenCanvas canvas(width, height);
    // The gold and the score change every frame, every digit of them, through a round of four-digit
    // figures: a text met at a size it never had (a longer figure fitted smaller) costs its font and
    // glyphs once, which is no steady frame's cost.
    constexpr int kFigures = 100;
    int figure = 0;
    const auto frame = [&] {
        figure = (figure + 1) % kFigures;
        UserData::Instance().player_gold_num = 1000 + figure * 89;
        shared.player.playerScoreNum = 9999 - figure * 89;
        battle.Frame();
        canvas.Draw(battle.world);
    };
    // The drawing lists grow to the busiest frame once and every figure is met once, then they stay.
    for (int i = 0; i < 120; ++i) frame();
    const long long before = bench::allocations.load();
    for (auto _ : state) frame();
    ReportAllocations(state, before);
}
BENCHMARK(BM_BattleFrameDrawnWithEveryEffect)->ArgNames({"w", "h"})->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw

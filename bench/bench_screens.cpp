// The battle screen's frame: the HUD over a running battle, its twelve enemy
// counters, four prop timers and buttons, gold and health, one 60 Hz frame
// at a time, stepped and drawn (at 1280 x 720, in software). In the changing
// case the gold, the health and an enemy counter move every frame, as in a
// hot fight. Drawn in English and in Chinese. Also counts heap allocations
// per frame (none once warmed up).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "AllocationCounter.h"
#include "content/BattleScreens.h"
#include "data/Texts.h"
#include "data/UserData.h"
#include "platform/raster/OffscreenCanvas.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/InterfaceRoot.h"
#include "shared/SharedState.h"

namespace tw {
namespace {

class HudFrame {
public:
    explicit HudFrame(bool chinese = false) {
        Texts::Use(chinese ? Texts::kChinese : Texts::kEnglish);
        shared.game.currentLang = Texts::Shown();
        // The player's data folder is never the benchmark's.
        std::filesystem::create_directories(folder_);
        DataFolder::SetPath(folder_.string());
        World::SetCurrent(&world);
        for (const int kind : {1, 2, 3, 4, 5, 101, 102, 103, 104, 105, 106, 107}) {
            level.npcs[kind].npc_id = kind;
            level.npcs[kind].num = 3;
            shared.enemies.leftNpcNum[kind] = 3;
        }
        level.wave_num = 8;
        shared.level.current_sub_level_info = &level;
        UserData::Instance().user_props_list = {{11, 2, 0}, {12, 2, 0}, {14, 2, 0}, {15, 2, 0}};
        SceneObject& root = world.CreateObject("InterfaceRoot");
        root.Attach<InterfaceRoot>();
        world.CreateObject("WidgetCamera", &root).Attach<Camera>().role = CameraRole::Widget;
        world.MakeCopy(BattleScreens::HudTemplate(), &root);
        shared.game.gameState = GameState::run;
        shared.game.isShowWaveTip = true;
    }
    ~HudFrame() {
        shared.level.current_sub_level_info = nullptr;
        shared.enemies.leftNpcNum.clear();
        shared.game.gameState = GameState::Init;
        World::SetCurrent(nullptr);
        Texts::Use(Texts::kEnglish);
    }

    void Frame(bool changing) {
        // Timers that never run out, so every frame runs them down.
        shared.props.firePowerProp = shared.props.magnetProp = shared.props.shieldProp = shared.props.speedProp = 1;
        if (changing) {
            ++UserData::Instance().player_gold_num;
            shared.player.playerHP = static_cast<float>(1 + frame_ % 100);
            shared.enemies.leftNpcNum[1] = frame_ % 4;
        }
        ++frame_;
        world.Step(1.f / 60.f);
    }

    World world;
    SubLevelInfo level;

private:
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() / "tankwaves-bench-screens";
    int frame_ = 0;
};

void BM_HudFrame(benchmark::State& state) {
    const bool changing = state.range(0) != 0;
    HudFrame hud;
    for (int i = 0; i < 120; ++i) hud.Frame(changing);
    long long frames = 0, allocated = 0;
    for (auto _ : state) {
        const long long at = bench::allocations.load(std::memory_order_relaxed);
        hud.Frame(changing);
        allocated += bench::allocations.load(std::memory_order_relaxed) - at;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
}
BENCHMARK(BM_HudFrame)->ArgName("changing")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_HudDraw(benchmark::State& state) {
    const bool changing = state.range(0) != 0;
    HudFrame hud(state.range(1) != 0);
    OffscreenCanvas canvas(1280, 720);
    for (int i = 0; i < 150; ++i) hud.Frame(changing);  // past the new-wave banner
    // The first frames bake the pictures and meet every digit once, as a battle's first seconds do.
    for (int i = 0; i < 60; ++i) {
        hud.Frame(changing);
        canvas.Draw(hud.world);
    }
    long long frames = 0, allocated = 0;
    for (auto _ : state) {
        const long long at = bench::allocations.load(std::memory_order_relaxed);
        hud.Frame(changing);
        canvas.Draw(hud.world);
        allocated += bench::allocations.load(std::memory_order_relaxed) - at;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
    if (allocated > 0) state.SkipWithError("a steady frame drawn allocated");
}
BENCHMARK(BM_HudDraw)->ArgNames({"changing", "chinese"})->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw

// The battle's short effects: floating widgets and their end, the hit flash,
// explosions, scorch marks, debris, the low-health overlay and tyre marks.

#include <gtest/gtest.h>

#include "battle/DeathFlash.h"
#include "battle/ExploControl.h"
#include "battle/FloatingEffect.h"
#include "battle/MaterialFlash.h"
#include "battle/MuzzleFlashAnimate.h"
#include "battle/Skidmarks.h"
#include "battle/TexAnima.h"
#include "content/BattlePools.h"
#include "content/FloatingWidgets.h"
#include "data/UserData.h"
#include "enemies/NPC.h"
#include "enemies/NPCManager.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshDrawable.h"
#include "platform/render/Meshes.h"
#include "platform/render/SpriteDrawable.h"
#include "platform/ui/Label.h"
#include "platform/ui/Tween.h"
#include "shared/BattleHost.h"
#include "shared/SharedState.h"
#include "tests/support/ShotFixture.h"
#include "tests/support/SoundRecorder.h"

namespace tw::test {
namespace {

// Adds the helpers these tests share to ShotFixture: they take widgets and enemies from the
// battle, compare two widgets' looks and count what a pool has in use. Since widgets and pooled
// objects are reused, a test that follows one past its end checks that it got the same object
// again.
class EffectTest : public ShotFixture {
protected:
    // `at` is a point of the world, which setPos turns into a place in the widget view at once.
    // The reference goes on naming the same widget after it is handed back, when it may already
    // serve someone else.
    SpecialEffect& Float(const Template& recipe, Vec3 at) {
        SceneObject* widget = manager->TakeFloatingWidget(recipe);
        SpecialEffect& effect = *widget->FindComponent<SpecialEffect>();
        effect.setPos(at, true);
        return effect;
    }
    // An enemy tank of kind 1 from its pool, not in the live-enemy table.
    NPC& EnemyTank(Vec3 at) {
        NPC& npc = *Take(NPCManager::NpcIdToObjectBufferId(1), at).FindComponent<NPC>();
        npc.InitData(-1, 1, 100, 1, 0);
        return npc;
    }
    // The last child of the floating parent is the one drawn over its siblings. There must be at
    // least one child.
    SceneObject* LastFloatingWidget() const {
        const SceneObject& floating = *manager->SpecialEffectParent;
        return floating.GetChild(floating.childCount() - 1);
    }
    // Both trees show the same: placements, colours, words and where their tweens stand.
    static void ExpectSameLook(const SceneObject& a, const SceneObject& b) {
        SCOPED_TRACE(a.name());
        EXPECT_EQ(a.activeFlag(), b.activeFlag());
        EXPECT_EQ(a.transform().localPosition(), b.transform().localPosition());
        EXPECT_EQ(a.transform().localScale(), b.transform().localScale());
        // A differing count ends this call before the loop could index past the shorter side; the
        // caller's own loop goes on.
        ASSERT_EQ(a.componentCount(), b.componentCount());
        for (int i = 0; i < a.componentCount(); ++i) {
            const Component &ca = a.ComponentAt(i), &cb = b.ComponentAt(i);
            EXPECT_EQ(ca.enabled(), cb.enabled());
            if (const auto* wa = dynamic_cast<const Widget*>(&ca)) {
                // Casting to a reference throws std::bad_cast if the other tree has another kind
                // of component at this index, so a mismatch cannot pass unnoticed.
                EXPECT_FLOAT_EQ(wa->alpha(), dynamic_cast<const Widget&>(cb).alpha());
                EXPECT_EQ(wa->color.r, dynamic_cast<const Widget&>(cb).color.r);
            }
            if (const auto* la = dynamic_cast<const Label*>(&ca)) {
                EXPECT_EQ(la->text, dynamic_cast<const Label&>(cb).text);
            }
            if (const auto* ta = dynamic_cast<const Tween*>(&ca)) {
                EXPECT_FLOAT_EQ(ta->progress(), dynamic_cast<const Tween&>(cb).progress());
            }
        }
        ASSERT_EQ(a.childCount(), b.childCount());
        for (int i = 0; i < a.childCount(); ++i) ExpectSameLook(*a.GetChild(i), *b.GetChild(i));
    }
    // A pool of `size` copies of `recipe` added to the battle's pools; its id.
    int AddPool(Template recipe, int size) {
        Buffer pool;
        pool.objectTemplate = std::move(recipe);
        pool.bufferSize = size;
        pool.Init(world);
        auto& pools = ObjectBuffer::objectBuffer->buffer;
        // Appending leaves the ids of the earlier pools as they were, and the new pool's id is its
        // index at the back.
        pools.push_back(std::move(pool));
        return static_cast<int>(pools.size()) - 1;
    }
    // Empty places in the pool count as not active.
    int ActiveMembers(int pool) const {
        int active = 0;
        for (const auto& member : ObjectBuffer::objectBuffer->buffer[static_cast<std::size_t>(pool)].objects)
            if (member && member->activeFlag()) ++active;
        return active;
    }
    const DeathFlash& Overlay() const {
        std::vector<DeathFlash*> found;
        manager->gameScene->CollectComponentsBelow(found);
        // A scene without an overlay makes at() throw instead of reading past the end.
        return *found.at(0);
    }
};

TEST_F(EffectTest, ADeathMarkLives067sOfRunningTimeAndAPauseHoldsIt) {
    manager->ShowGamePause();
    Float(manager->deadlySpecialEffect, {0, 0, 10});
    // Three times the mark's life of 0.67 s, so a mark that aged during the pause would be gone.
    Seconds(2);
    EXPECT_EQ(FloatingWidgets(), 1);
    // The pause is undone by hand, state and time scale both, without going through the manager.
    // From here the mark has its whole life left: still there after 0.6 s, gone after 0.7 s.
    shared.game.gameState = GameState::run;
    world.clock().timeScale = 1;
    Seconds(0.6f);
    EXPECT_EQ(FloatingWidgets(), 1);
    Seconds(0.1f);
    EXPECT_EQ(FloatingWidgets(), 0);
}

TEST_F(EffectTest, AFloatingWidgetSitsOverItsWorldPoint) {
    // No frame runs between placing the widget and reading its position, so the position has to be
    // right straight away.
    SpecialEffect& mark = Float(manager->AddCoinTemplate, Tank().worldPosition());
    const Vec3 at = mark.transform().localPosition();
    // The camera follows the tank from behind, so the tank shows on the middle line.
    EXPECT_NEAR(at.x, 0, 1);
    EXPECT_GT(at.y, -360);
    EXPECT_LT(at.y, 360);
    EXPECT_FLOAT_EQ(at.z, 1);
}

TEST_F(EffectTest, AWidgetHandedBackComesBackLookingAndPlayingAsANewOne) {
    // Kept to recognise the widget after it has been handed back.
    const Ref<SceneObject> used(Float(manager->AddPropTemplate, {0, 0, 10}).owner());
    // Leaves a trace of the first use: if the text stayed, the comparison with an unused widget
    // below would show it.
    used->FindComponent<SpecialEffect>()->mainTxt->SetText("Super Shield");
    Seconds(0.42f);
    EXPECT_LT(used->FindComponent<SpecialEffect>()->mainTxt->alpha(), 1.f) << "fading";
    Seconds(0.2f);
    ASSERT_FALSE(used->activeFlag()) << "handed back after its 0.5 s";
    ASSERT_EQ(FloatingWidgets(), 0);

    SpecialEffect& again = Float(manager->AddPropTemplate, {0, 0, 10});
    // Without the same widget coming back, the comparison below would say nothing about reuse.
    ASSERT_EQ(&again.owner(), used.get()) << "the widget handed back, not another copy";
    EXPECT_EQ(LastFloatingWidget(), used.get()) << "drawn over the widgets shown before it";
    EXPECT_FLOAT_EQ(again.time, 0);
    // Taken while `again` is still out, so it has to be another copy, one that shows how a widget
    // looks at its start.
    SpecialEffect& unused = Float(manager->AddPropTemplate, {0, 0, 10});
    ASSERT_NE(&unused, &again);
    ExpectSameLook(again.owner(), unused.owner());
    // Both were taken at the same moment, so equal tweens now show that the reused one started
    // over and runs on like the other. At 0.2 s of their 0.5 s life both are still out.
    Seconds(0.2f);
    ExpectSameLook(again.owner(), unused.owner());
    EXPECT_EQ(FloatingWidgets(), 2);
}

TEST_F(EffectTest, ABattleInFullSwingMakesNoFloatingWidget) {
    // Three more than the coin texts made in advance, so the first burst has to make exactly
    // three.
    const int burst = FloatingWidgets::kCoinTexts + 3;
    const auto coins = [&] {
        for (int i = 0; i < burst; ++i) Float(manager->AddCoinTemplate, {0, 0, 10});
        // Long enough for the whole burst to be handed back, so the next one starts with every
        // copy free.
        Seconds(0.5f);
    };
    // Counted as a difference, because the counter already includes the widgets made before this
    // test began.
    const int before = manager->floatingWidgets.made();
    coins();
    EXPECT_EQ(manager->floatingWidgets.made(), before + 3) << "those beyond the copies made at the start";
    EXPECT_EQ(FloatingWidgets(), 0);
    // Further bursts of the same size find the three extra copies still there; a pool that dropped
    // them would raise the count again.
    for (int round = 0; round < 3; ++round) coins();
    EXPECT_EQ(manager->floatingWidgets.made(), before + 3) << "and kept";
}

TEST_F(EffectTest, AnEnemysHealthBarGoesBackWithItAndThenServesTheNextEnemyAlone) {
    NPC& first = EnemyTank({-10, 0.5f, 20});
    first.ApplyPlayDamage(10);
    // The bar appears with the frame after the damage, not with the damage itself.
    Frame();
    const Ref<SceneObject> bar = first._bloodBar;
    ASSERT_TRUE(bar);
    ObjectBuffer::DestroyBufferObject(first.owner());
    EXPECT_FALSE(first._bloodBar) << "its handle cleared as it hands the bar back";
    EXPECT_FALSE(bar->activeFlag());

    NPC& second = EnemyTank({10, 0.5f, 20});
    // The first enemy is back in its pool and could be handed out again; the test needs two
    // enemies to tell whose bar it is.
    ASSERT_NE(&second, &first);
    second.ApplyPlayDamage(10);
    Frame();
    EXPECT_EQ(second._bloodBar, bar) << "the same bar, handed out again";
    // Woken directly instead of through the pool, so it is certain that this very enemy, with
    // whatever handle it kept, lives again.
    first.owner().SetActive(true);  // its next life
    first.ApplyPlayDamage(10);
    Frame();
    EXPECT_NE(first._bloodBar, bar);
    // Had the first enemy remembered its old bar, handing itself back now would hide the bar the
    // second enemy is using.
    ObjectBuffer::DestroyBufferObject(first.owner());
    EXPECT_TRUE(bar->activeFlag()) << "still the second enemy's";
    EXPECT_EQ(second._bloodBar, bar);
}

TEST_F(EffectTest, LeavingTheBattleHidesAnEnemysBarTillTheEnemyHandsItBack) {
    NPC& enemy = EnemyTank({0, 0.5f, 20});
    enemy.ApplyPlayDamage(10);
    Frame();
    const Ref<SceneObject> bar = enemy._bloodBar;
    ASSERT_TRUE(bar);
    // Leaving the battle hides the bar but does not return it. The two takes below tell these
    // apart: the first must get another widget, and the second, after the enemy has gone back to
    // its pool, must get this one.
    manager->ShowGameLevelQuarn();
    manager->CloseGameScene();
    Frame();
    EXPECT_FALSE(bar->activeFlag());
    EXPECT_EQ(enemy._bloodBar, bar) << "the frozen enemy still holds it";
    EXPECT_NE(manager->TakeFloatingWidget(manager->bloodBarTemplate), bar.get()) << "so nobody else gets it";
    ObjectBuffer::DestroyBufferObject(enemy.owner());
    EXPECT_EQ(manager->TakeFloatingWidget(manager->bloodBarTemplate), bar.get()) << "handed back by its enemy";
}

TEST_F(EffectTest, AWidgetViewWithNoWidthPlacesNothing) {
    SceneObject* widget = manager->TakeFloatingWidget(manager->AddCoinTemplate);
    // A recognisable place, so that any move by setPos would show.
    widget->transform().SetLocalPosition({7, 8, 0});
    Camera& widgets = *Camera::FindByRole(CameraRole::Widget);
    // With no width there is no place across the view to work out. setPos has to leave the widget
    // where it is and mark it for its end through IsDestory.
    widgets.viewportRect.width = 0;
    widget->FindComponent<SpecialEffect>()->setPos({10, 0, 10}, true);
    widgets.viewportRect.width = 1;
    EXPECT_EQ(widget->transform().localPosition(), (Vec3{7, 8, 0}));
    EXPECT_TRUE(widget->FindComponent<SpecialEffect>()->IsDestory);
}

// However the battle screen goes, no floating widget stays over what comes
// next: a death mark, a gain text, a hidden health bar. The frozen battle
// stays loaded behind it.
struct LeavingCase {
    const char* name;
    // A plain function pointer, so the lambdas given for it cannot capture anything and get the
    // manager and the world as arguments.
    void (*leave)(UIManager& manager, World& world);
    // How many frames run before the widgets are counted: one after closing the scene, two after
    // destroying it.
    int frames;
};

class LeavingTheBattle : public EffectTest, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(LeavingTheBattle, LeavesNoFloatingWidget) {
    // The two widgets and the bar are in use when the battle is left; none has had a frame to
    // reach its own end.
    Float(manager->deadlySpecialEffect, {0, 0, 10});
    Float(manager->AddPropTemplate, {0, 0, 12});
    SceneObject* bar = manager->TakeFloatingWidget(manager->bloodBarTemplate);
    bar->SetActive(false);  // a hidden health bar
    GetParam().leave(*manager, world);
    for (int i = 0; i < GetParam().frames; ++i) Frame();
    EXPECT_EQ(FloatingWidgets(), 0);
    EXPECT_EQ(world.sceneName(), BattleScene::kName) << "the frozen battle stays loaded";
}

INSTANTIATE_TEST_SUITE_P(
    Effects, LeavingTheBattle,
    ::testing::Values(LeavingCase{"Closed",  // on the way to the level selection
                                  [](UIManager& manager, World&) {
                                      manager.ShowGameLevelQuarn();
                                      manager.CloseGameScene();
                                  },
                                  1},
                      LeavingCase{"Destroyed",  // by any other road out
                                  [](UIManager& manager, World& world) {
                                      // Destroying the scene directly goes round CloseGameScene,
                                      // so the test sets the state that leaving would bring.
                                      shared.game.gameState = GameState::SelectLevel;
                                      world.Destroy(*manager.gameScene);
                                  },
                                  2}),
    [](const ::testing::TestParamInfo<LeavingCase>& info) { return std::string(info.param.name); });

struct OverlayCase {
    float health;
    bool shown;
};

class LowHealthOverlay : public EffectTest, public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(LowHealthOverlay, ShowsBelow20WhileTheTankLives) {
    // Health is set straight in the shared state, without a hit, and one frame is enough for the
    // overlay to follow.
    shared.player.playerHP = GetParam().health;
    Frame();
    EXPECT_EQ(Overlay().shown(), GetParam().shown);
}

// The limit itself is outside: 19.5 shows the overlay and 20 does not. At 0 the tank is dead, so
// the overlay stays hidden although 0 is below 20.
INSTANTIATE_TEST_SUITE_P(Effects, LowHealthOverlay,
                         ::testing::Values(OverlayCase{19.5f, true}, OverlayCase{20, false}, OverlayCase{0, false},
                                           OverlayCase{100, false}));

TEST_F(EffectTest, TheOverlayHidesOnDefeatAndStaysAsItWasInAPause) {
    shared.player.playerHP = 10;
    Frame();
    ASSERT_TRUE(Overlay().shown());
    manager->ShowGamePause();
    // In a running battle 50 would hide the overlay; that it stays shows the health is not looked
    // at during a pause.
    shared.player.playerHP = 50;
    Frame();
    EXPECT_TRUE(Overlay().shown());
    shared.game.gameState = GameState::GameOver;
    Frame();
    EXPECT_FALSE(Overlay().shown());
}

TEST_F(EffectTest, HitsDuringAFlashDoNotProlongIt) {
    SceneObject& model = world.CreateObject("model");
    MeshDrawable& look = model.Attach<MeshDrawable>(Meshes::Box({1, 1, 1}), std::make_shared<Material>());
    MaterialFlash& flash = model.Attach<MaterialFlash>();
    // Asks for the material at each call, so the value is right even if the flash exchanges the
    // material.
    const auto lit = [&look] { return look.sharedMaterial()->GetColor("_Color1").r; };
    flash.Flash();
    EXPECT_FLOAT_EQ(lit(), 1);
    Seconds(0.05f);
    flash.Flash();
    // Now 0.117 s after the first hit but 0.067 s after the second: a flash prolonged by the
    // second hit would still be lit, and 0.6 is the unlit value.
    Seconds(0.067f);
    EXPECT_FLOAT_EQ(lit(), 0.6f) << "over 0.1 s after the first hit";
    Seconds(0.033f);
    flash.Flash();
    EXPECT_FLOAT_EQ(lit(), 1) << "a later hit flashes again";
}

TEST_F(EffectTest, ATintKeepsTheModelsOwnColour) {
    SceneObject& model = world.CreateObject("model");
    MeshDrawable& look = model.Attach<MeshDrawable>(Meshes::Box({1, 1, 1}), std::make_shared<Material>(Shading::Flat, Color(0.5f, 0.5f, 0.5f)));
    MaterialFlash& flash = model.Attach<MaterialFlash>();
    // The tint keeps the model's own 0.5 of red and takes away green and blue; painting it plain
    // red would give 1. Tint 0 then brings back the grey, so the original colour must not be lost.
    flash.ChangeColor(1);
    EXPECT_EQ(look.sharedMaterial()->color(), Color(0.5f, 0, 0));
    flash.ChangeColor(0);
    EXPECT_EQ(look.sharedMaterial()->color(), Color(0.5f, 0.5f, 0.5f));
}

TEST_F(EffectTest, AnExplosionShowsOnlyThePartsDueInItsHalfSecond) {
    SceneObject& blast = world.CreateObject("blast");
    // Kept inactive while its parts are added, so that switching it on below starts the blast with
    // the whole list.
    blast.SetActive(false);
    ExploControl& control = blast.Attach<ExploControl>();
    // The blast lasts 0.5 s: the delays 0 and 0.3 fall within it, 0.6 comes too late.
    for (const auto& [name, delay] : {std::pair{"early", 0.f}, {"middle", 0.3f}, {"late", 0.6f}}) {
        ExplosionPart p;
        // The empty recipe has nothing that would hand a part back, so a part once shown can still
        // be found after the full second. The part's name is what Find looks for.
        p.pool = AddPool(Template(name, [](SceneObject&) {}), 1);
        p.delay = delay;
        p.yOffset = 2;
        control.ambientEmitters.push_back(p);
    }
    blast.transform().SetWorldPosition({5, 1, 5});
    blast.SetActive(true);
    Seconds(1);
    EXPECT_NE(world.Find("early"), nullptr);
    ASSERT_NE(world.Find("middle"), nullptr);
    // The blast's height of 1 plus the part's offset of 2.
    EXPECT_FLOAT_EQ(world.Find("middle")->transform().worldPosition().y, 3);
    EXPECT_EQ(world.Find("late"), nullptr);
    EXPECT_EQ(world.Find("blast"), nullptr);
}

TEST_F(EffectTest, AScorchMarkFadesOver10sAndKeepsItsCellWhenReused) {
    SceneObject& scorch = Take(ObjectBuffer::kDeathEffect, {0, 0, 20}, Quat::FromEuler(-90, 0, 0));
    TexAnima& fade = *scorch.FindComponent<TexAnima>();
    // The mark has its cell after its first frame, so the index is read from here on.
    Frame();
    const int cell = fade._currentIndex;
    Seconds(5);
    // Alpha falls by 0.1 a second: 0.5 after 5 s, 0.4 after 6 s, and after 10.1 s the mark has
    // gone back to its pool.
    EXPECT_NEAR(fade.a, 0.5f, 0.01f);
    // Just the state changes here; the clock's scale is left alone, so time still passes for the
    // mark.
    shared.game.gameState = GameState::Pause;
    Seconds(1);
    EXPECT_NEAR(fade.a, 0.4f, 0.01f) << "it fades in every state";
    Seconds(4.1f);
    EXPECT_FALSE(scorch.activeFlag());
    SceneObject* again = nullptr;
    const std::size_t members = ObjectBuffer::objectBuffer->buffer[ObjectBuffer::kDeathEffect].objects.size();
    // The pool may hand out other members first, so marks are taken until the same one returns, at
    // most as many times as the pool has members.
    for (std::size_t i = 0; i < members && again != &scorch; ++i) again = &Take(ObjectBuffer::kDeathEffect, {0, 0, 20});
    ASSERT_EQ(again, &scorch);
    EXPECT_FLOAT_EQ(fade.a, 1);
    Frame();
    EXPECT_EQ(fade._currentIndex, cell);
}

TEST_F(EffectTest, DebrisGoesBackAfter3s) {
    // Looked at on both sides of the limit: still out at 2.9 s, back in the pool at 3.1 s.
    SceneObject& debris = Take(ObjectBuffer::kDebrisA, {0, 0, 20});
    Seconds(2.9f);
    EXPECT_TRUE(debris.activeFlag());
    Seconds(0.2f);
    EXPECT_FALSE(debris.activeFlag());
}

TEST_F(EffectTest, TyreMarksJoinAStripSkipCloseMarksAndFade) {
    Skidmarks& marks = *manager->skid;
    // A last index of -1 starts a new strip, while a mark's index joins the new mark to that one.
    const int first = marks.AddSkidMark({0, 0, 0}, Vec3::Up(), 0.5f, -1);
    // The mark is 0.2 away, so none is added and the old index comes back; the caller can go on
    // using it as the strip's end.
    EXPECT_EQ(marks.AddSkidMark({0, 0, 0.2f}, Vec3::Up(), 0.5f, first), first) << "closer than 0.25";
    const int second = marks.AddSkidMark({0, 0, 1}, Vec3::Up(), 0.5f, first);
    EXPECT_NE(second, first);
    const Skidmarks::MarkSection& s = marks.section(second);
    EXPECT_EQ(s.LastIndex, first);
    // Travel runs along z, so the two edges lie one mark width apart on x, equally far from the
    // middle.
    EXPECT_NEAR((s.Posl - s.Posr).Length(), Skidmarks::MARK_WIDTH, 1e-4);
    EXPECT_NEAR(s.Posl.y, Skidmarks::GROUND_OFFSET, 1e-5);
    EXPECT_NEAR(s.Posl.x, -s.Posr.x, 1e-5) << "edges across the direction of travel";
    // The strength as a byte: 0.5 × 255 is 127.5, cut to 127.
    EXPECT_EQ(s.Intensity, 127);
    marks.Fade(0.3f);
    // 0.5 less 0.3. The mesh must follow: each mark has four colours in it, so this one's first is
    // at four times its index, and the tolerance is one step of a byte.
    EXPECT_NEAR(marks.section(second).intensity, 0.2f, 1e-5);
    EXPECT_NEAR(marks.mesh()->colors[static_cast<std::size_t>(second) * 4].a, 0.2f, 1.f / 255);
    // More than is left, so the strength has to stop at 0 instead of going negative.
    marks.Fade(1);
    EXPECT_EQ(marks.section(second).intensity, 0);
    // Each mark starts its own strip, so none is skipped for being close. After exactly MAX_MARKS
    // of them the next index is where it was before, just after `second`.
    for (int i = 0; i < Skidmarks::MAX_MARKS; ++i) marks.AddSkidMark({static_cast<float>(i), 0, 5}, Vec3::Up(), 1, -1);
    EXPECT_EQ(marks.markIndex(), (second + 1) % Skidmarks::MAX_MARKS) << "the ring came round";
}

TEST_F(EffectTest, AMuzzleFlashFlickersOnlyWhileShownInABattle) {
    SceneObject& muzzle = world.CreateObject("muzzle");
    SpriteDrawable& look = muzzle.Attach<SpriteDrawable>();
    MuzzleFlashAnimate& flicker = muzzle.Attach<MuzzleFlashAnimate>();
    flicker.fireRender = Ref<Drawable>(look);
    // Hidden first: the scale must still be one after a frame, so any later change comes from
    // showing the flash.
    look.SetEnabled(false);
    Frame();
    EXPECT_EQ(muzzle.transform().localScale(), Vec3::One());
    look.SetEnabled(true);
    // Both start outside the range of 0.5 to 1.5, so the first frame replaces them.
    float smallest = 2, largest = 0;
    for (int i = 0; i < 60; ++i) {
        Frame();
        const Vec3 s = muzzle.transform().localScale();
        EXPECT_TRUE(s.x == s.y && s.y == s.z);
        smallest = std::min(smallest, s.x), largest = std::max(largest, s.x);
        const float z = muzzle.transform().localEuler().z;
        // The hundredth of a degree on either side allows for rounding when the angles are worked
        // out again from the rotation.
        EXPECT_GE(z, -0.01f);
        EXPECT_LE(z, 90.01f);
    }
    EXPECT_GE(smallest, 0.5f);
    EXPECT_LE(largest, 1.5f);
    EXPECT_GT(largest - smallest, 0.3f) << "it flickers";
    manager->ShowGamePause();
    // Read after the pause has begun, so the next frame alone could change it.
    const Vec3 held = muzzle.transform().localScale();
    Frame();
    EXPECT_EQ(muzzle.transform().localScale(), held);
}

TEST_F(EffectTest, EffectSoundsPlayOnceAtTheSoundVolumeAndNotAtAllWhenItIsOff) {
    SoundRecorder speaker;
    const auto clip = std::make_shared<SoundClip>("boom", 8000, std::vector<std::int16_t>(800));
    UserData::Instance().user_setting.sound_volume = 0.5f;
    UIManager::PlayMusic(clip);
    // Neither volume 0 nor a missing clip may reach the speaker, so one sound out of three calls
    // is recorded, at the volume set when it was played.
    UserData::Instance().user_setting.sound_volume = 0;
    UIManager::PlayMusic(clip);
    UIManager::PlayMusic(nullptr);
    ASSERT_EQ(speaker.played.size(), 1u);
    EXPECT_EQ(speaker.played[0].first, "boom");
    EXPECT_FLOAT_EQ(speaker.played[0].second, 0.5f);
}

TEST_F(EffectTest, AnEffectIsHeardFromWhereItHappensOnScreen) {
    SoundRecorder speaker;
    const auto clip = std::make_shared<SoundClip>("boom", 8000, std::vector<std::int16_t>(800));
    const Camera& eye = *Camera::FindByRole(CameraRole::Main);
    const auto onGround = [&eye](float viewportX) {  // a point of the ground at that place across the view
        // The point where the view's ray meets height 0, halfway up the screen.
        return eye.RayThroughViewport({viewportX, 0.5f}).PointAtHeight(0);
    };
    for (const float x : {0.f, 0.25f, 0.5f, 1.f, 1.6f}) BattleHost::PlayMusic(clip, onGround(x));
    UIManager::PlayMusic(clip);  // the tank's own
    ASSERT_EQ(speaker.pans.size(), 6u);
    // Across the view the pan is twice the place less 1: 0.25 gives -0.5. At 1.6, beyond the right
    // edge, it would be 2.2 and is held at 1. The last sound has no place and comes from the
    // middle.
    const float expected[] = {-1, -0.5f, 0, 1, 1, 0};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(speaker.pans[i], expected[i], 0.01f) << "sound " << i;
}

TEST_F(EffectTest, SkillMissilesSoundWhenLaunchedAndNotWhenTheirPoolIsFilled) {
    SoundRecorder speaker;
    // The recipe is passed by value, so the battle's own missile pool keeps its template.
    const int pool = AddPool(ObjectBuffer::objectBuffer->buffer[ObjectBuffer::kSkillMissile].objectTemplate, 4);
    Frame();
    // Taken after a frame, so a sound put off until the copies' first frame would be counted as
    // well.
    const std::size_t atFill = speaker.played.size();
    Take(pool, {0, 40, 20});
    Frame();
    EXPECT_EQ(atFill, 0u);
    EXPECT_EQ(speaker.played.size(), 1u);
}

TEST_F(EffectTest, AnExplosionFromItsPoolSoundsAndShowsItsPartsEveryTimeItIsTaken) {
    SoundRecorder speaker;
    // With a single copy the second life has to reuse the first blast, so a sound or a part that
    // worked just once would show.
    const int pool = AddPool(ObjectBuffer::objectBuffer->buffer[BattlePools::kEnemyExplosion].objectTemplate, 1);
    // The smoke's pool comes two after the first pool of this explosion's parts.
    const int smoke = BattlePools::PartsOf(BattlePools::kEnemyExplosion) + 2;
    for (std::size_t life = 1; life <= 2; ++life) {
        SceneObject& blast = Take(pool, {0, 0, 20});
        // The checks fall 0.35, 0.55 and 1.15 s after the blast is taken. By the last one the
        // smoke is back too, so the single smoke counted in the second life is its own.
        Seconds(0.35f);
        EXPECT_EQ(speaker.played.size(), life);
        EXPECT_EQ(ActiveMembers(smoke), 1) << "the smoke, due at 0.3 s, in life " << life;
        Seconds(0.2f);
        EXPECT_FALSE(blast.activeFlag()) << "handed back 0.5 s after it started, in life " << life;
        Seconds(0.6f);
        EXPECT_EQ(ActiveMembers(smoke), 0) << "and its smoke after 1 s";
    }
    // One copy was enough for both lives, which means it was back in time for the second.
    EXPECT_EQ(ObjectBuffer::objectBuffer->buffer[static_cast<std::size_t>(pool)].extraCopies, 0);
    EXPECT_EQ(speaker.played[0].first, "explosion");
}

}  // namespace
}  // namespace tw::test

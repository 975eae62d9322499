/*
 * Checks the life of objects and components in a world: when their callbacks run, how parents
 * affect children, and what is left after destruction or a scene change. Most callback tests
 * attach recorders that write to a shared log, run a frame or change a switch, and then take the
 * log to compare the exact order. Taking it also empties it, so a later check sees only what
 * happened since. Weak handles show whether an object is gone without touching it.
 */
#include <gtest/gtest.h>

#include "platform/scene/InstanceSlot.h"
#include "platform/scene/World.h"
#include "tests/platform/Recorder.h"

namespace tw {
namespace {

using test::Recorder;
using Log = std::vector<std::string>;

class SceneTest : public ::testing::Test {
protected:
    Log log;      // before the world: its components write here while it is torn down
    World world;

    // One step of a sixtieth of a second. Expected callbacks and the destroy delay are counted in
    // these steps.
    void Frame() { world.Step(1.f / 60.f); }
    // Hands over the log and leaves an empty one in its place, in one move.
    Log Take() { return std::exchange(log, {}); }
};

TEST_F(SceneTest, CreationActivationAndFirstFrameComeInOrderAndTheFirstFrameStepWaits) {
    SceneObject& tank = world.CreateObject("tank");
    tank.Attach<Recorder>(log, "a");
    EXPECT_EQ(Take(), (Log{"a.OnCreate", "a.OnActivate"}));  // no first-frame step inside the creating call
    Frame();
    EXPECT_EQ(Take(), (Log{"a.OnFirstFrame", "a.OnFrame", "a.OnLateFrame"}));
    Frame();
    // From the second frame on, the fixed step comes ahead of the frame step, and OnFirstFrame
    // does not return.
    EXPECT_EQ(Take(), (Log{"a.OnFixedStep", "a.OnFrame", "a.OnLateFrame"}));
}

TEST_F(SceneTest, InactiveObjectDefersCreationUntilItsFirstActivation) {
    SceneObject& tank = world.CreateObject("tank");
    tank.SetActive(false);
    tank.Attach<Recorder>(log, "a");
    Frame();
    EXPECT_TRUE(Take().empty());
    tank.SetActive(true);
    EXPECT_EQ(Take(), (Log{"a.OnCreate", "a.OnActivate"}));
    tank.SetActive(false);
    tank.SetActive(true);
    EXPECT_EQ(Take(), (Log{"a.OnDeactivate", "a.OnActivate"}));  // creation runs once only
    Frame();
    // This is already the world's second frame, yet the component gets no OnFixedStep, because its
    // own first frame is only now taking place.
    EXPECT_EQ(Take(), (Log{"a.OnFirstFrame", "a.OnFrame", "a.OnLateFrame"}));
}

TEST_F(SceneTest, EffectiveActiveFlagFollowsParents) {
    SceneObject& root = world.CreateObject("root");
    SceneObject& child = world.CreateObject("child", &root);
    child.Attach<Recorder>(log, "c");
    Take();
    root.SetActive(false);
    // activeFlag() is the object's own switch; isActive() also needs the parents to be on. Only a
    // change of the second one triggers callbacks.
    EXPECT_TRUE(child.activeFlag());
    EXPECT_FALSE(child.isActive());
    EXPECT_EQ(Take(), (Log{"c.OnDeactivate"}));
    child.SetActive(false);
    root.SetActive(true);
    EXPECT_TRUE(Take().empty());  // the child's own flag still holds it off
    child.SetActive(true);
    EXPECT_EQ(Take(), (Log{"c.OnActivate"}));
}

TEST_F(SceneTest, DisabledComponentGetsNoSteps) {
    SceneObject& o = world.CreateObject("o");
    Recorder& r = o.Attach<Recorder>(log, "r");
    Frame();
    Take();
    r.SetEnabled(false);
    Frame();
    // Switching off is reported once, and the frame that follows adds nothing.
    EXPECT_EQ(Take(), (Log{"r.OnDeactivate"}));
}

TEST_F(SceneTest, TemplateCopyRunsCreationOnceTheWholeCopyIsMade) {
    // The -1 tells a creation step that never ran from one that ran too early and saw the initial
    // speed of 0.
    struct Configured : Component {
        int speed = 0;
        int speedSeenOnCreate = -1;
        void OnCreate() override { speedSeenOnCreate = speed; }
    };
    const Template tankTemplate("tank", [](SceneObject& root) {
        // The speed is set after Attach returns. On a plain active object OnCreate would already
        // have run inside Attach and seen 0, so the world has to hold it back until the builder is
        // done.
        root.Attach<Configured>().speed = 7;
        root.FindComponent<Configured>()->speed = 7;
    });
    SceneObject* a = world.MakeCopy(tankTemplate);
    SceneObject* b = world.MakeCopy(tankTemplate);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "tank");
    EXPECT_EQ(a->FindComponent<Configured>()->speedSeenOnCreate, 7);
}

TEST_F(SceneTest, FindChildByPath) {
    SceneObject& panel = world.CreateObject("panel");
    SceneObject& bg = world.CreateObject("bg", &world.CreateObject("inner", &panel));
    // The path starts below the panel, with names parted by slashes. A missing name or an empty
    // path gives null rather than the panel itself.
    EXPECT_EQ(panel.FindChild("inner/bg"), &bg);
    EXPECT_EQ(panel.transform().Find("inner/bg"), &bg.transform());
    EXPECT_EQ(panel.FindChild("inner/missing"), nullptr);
    EXPECT_EQ(panel.FindChild(""), nullptr);
}

TEST_F(SceneTest, AChildMovedAfterItsSiblingsComesLastAndKeepsItsPlace) {
    SceneObject& parent = world.CreateObject("layer");
    SceneObject* kids[3];
    const char* names[] = {"w0", "w1", "w2"};
    for (int i = 0; i < 3; ++i) {
        kids[i] = &world.CreateObject(names[i], &parent);
        kids[i]->transform().SetLocalPosition({static_cast<float>(i + 1), 0, 0});
    }
    // The order goes from w0, w1, w2 to w1, w2, w0. Only the place in the list changes, so w0
    // keeps its parent and its local x of 1.
    kids[0]->MoveAfterSiblings();
    EXPECT_EQ(parent.GetChild(0), kids[1]);
    EXPECT_EQ(parent.GetChild(1), kids[2]);
    EXPECT_EQ(parent.GetChild(2), kids[0]);
    EXPECT_EQ(kids[0]->parent(), &parent);
    EXPECT_EQ(kids[0]->transform().localPosition(), (Vec3{1, 0, 0}));
    parent.MoveAfterSiblings();  // a root: nothing to reorder
    EXPECT_EQ(parent.childCount(), 3);
}

TEST_F(SceneTest, DestroyAtFrameEndNowAndAfterDelay) {
    SceneObject& later = world.CreateObject("later");
    later.Attach<Recorder>(log, "later");
    SceneObject& now = world.CreateObject("now");
    now.Attach<Recorder>(log, "now");
    SceneObject& delayed = world.CreateObject("delayed");
    const Ref<SceneObject> laterRef(later), nowRef(now), delayedRef(delayed);
    // Gets the first frame over with, so that the logs below hold only later steps and the
    // destruction.
    Frame();
    Take();

    world.DestroyNow(now);
    EXPECT_FALSE(nowRef);
    EXPECT_EQ(Take(), (Log{"now.OnDeactivate", "now.OnRemove"}));

    // The object still gets all steps of the coming frame and is removed after them, unlike
    // DestroyNow, which finishes before it returns.
    world.Destroy(later);
    EXPECT_TRUE(laterRef);  // still there until the frame ends
    Frame();
    EXPECT_FALSE(laterRef);
    EXPECT_EQ(Take(), (Log{"later.OnFixedStep", "later.OnFrame", "later.OnLateFrame", "later.OnDeactivate", "later.OnRemove"}));

    world.Destroy(delayed, 0.5f);
    // At 60 frames a second the 0.5 s delay is 30 frames. Checking after 25 and after 35 leaves
    // room for rounding.
    for (int i = 0; i < 25; ++i) Frame();
    EXPECT_TRUE(delayedRef);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(delayedRef);
}

TEST_F(SceneTest, WeakHandlesReadAsNoneOnceTheObjectIsGone) {
    SceneObject& parent = world.CreateObject("parent");
    SceneObject& child = world.CreateObject("child", &parent);
    Recorder& r = child.Attach<Recorder>(log, "r");
    const Ref<SceneObject> childRef(child);
    const Ref<Recorder> componentRef(r);
    EXPECT_EQ(componentRef.get(), &r);
    // Destroying the parent takes the child and its component along, so r and child are dangling
    // references from here on and only the handles may be asked.
    world.DestroyNow(parent);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(componentRef.get(), nullptr);
    // A new object in the freed slot is not mistaken for the old one.
    world.CreateObject("newcomer");
    EXPECT_FALSE(childRef);
}

TEST_F(SceneTest, SendByNameReachesEveryComponentAndNeedsNoReceiver) {
    SceneObject& enemy = world.CreateObject("enemy");
    enemy.Attach<Recorder>(log, "a");
    enemy.Attach<Recorder>(log, "b");
    SceneObject& wall = world.CreateObject("wall");
    Take();
    enemy.SendByName("ApplyPlayDamage", 12);
    // The wall has no components, so the message is dropped without an error or a log entry.
    wall.SendByName("ApplyPlayDamage", 12);
    EXPECT_EQ(Take(), (Log{"a.Message ApplyPlayDamage 12", "b.Message ApplyPlayDamage 12"}));
}

TEST_F(SceneTest, ReparentingKeepsWorldPlacement) {
    SceneObject& a = world.CreateObject("a");
    a.transform().SetWorldPosition({10, 0, 0});
    a.transform().SetLocalScale({2, 2, 2});
    SceneObject& b = world.CreateObject("b");
    b.transform().SetWorldPosition({12, 0, 4});
    // World placement stays, so the local values are worked out anew: x = (12 - 10) / 2 = 1, and
    // the local scale halves to keep the world scale at 1.
    b.SetParent(&a);
    EXPECT_NEAR(b.transform().worldPosition().z, 4, 1e-5);
    EXPECT_NEAR(b.transform().localPosition().x, 1, 1e-5);
    EXPECT_NEAR(b.transform().worldScale().x, 1, 1e-5);
    a.SetParent(&b);  // a cycle is refused
    EXPECT_EQ(a.parent(), nullptr);
}

// Makes one more of its kind, counts itself and switches off, so each spawner adds exactly 1 to
// the shared counter.
struct Spawner : Component {
    int* counter = nullptr;
    void OnFrame() override {
        // Objects made during the frame step start next frame, never now.
        world().CreateObject("spawned").Attach<Spawner>().counter = counter;
        ++*counter;
        // Without this the first spawner would run again in the second frame and the test would
        // count 3 instead of 2.
        SetEnabled(false);
    }
};

TEST_F(SceneTest, ComponentsAddedDuringAFrameStepWaitForTheNextFrame) {
    int updates = 0;
    world.CreateObject("first").Attach<Spawner>().counter = &updates;
    // Each new spawner makes another, so running them within the same frame would never come to an
    // end.
    Frame();
    EXPECT_EQ(updates, 1);
    Frame();
    EXPECT_EQ(updates, 2);
}

void BuildLevel(World& w) { w.CreateObject("level-object"); }

TEST_F(SceneTest, SceneLoadReplacesTheSceneAndKeepsSurvivors) {
    Recipes::AddScene("TestLevel", BuildLevel);
    SceneObject& manager = world.CreateObject("manager");
    world.KeepAcrossScenes(manager);
    SceneObject& old = world.CreateObject("old");
    const Ref<SceneObject> oldRef(old), managerRef(manager);

    // The call only requests the load. The old scene stays whole until the next frame, which swaps
    // it and sets done.
    const auto load = world.BeginSceneLoad("TestLevel");
    EXPECT_FALSE(load->done);
    EXPECT_TRUE(oldRef);
    Frame();
    EXPECT_TRUE(load->done);
    EXPECT_FALSE(oldRef);
    EXPECT_TRUE(managerRef);
    EXPECT_NE(world.Find("level-object"), nullptr);
    EXPECT_EQ(world.sceneName(), "TestLevel");
}

// Claims the slot on creation and gives it back on removal. The slot is static and outlives the
// world, so a component that did not release it would leave a dangling pointer behind.
struct Singleton : Component {
    static InstanceSlot<Singleton> Instance;
    void OnCreate() override { Instance.Claim(this); }
    void OnRemove() override { Instance.Release(this); }
};
InstanceSlot<Singleton> Singleton::Instance;

TEST_F(SceneTest, FirstInstanceWinsAndGivesTheSlotBack) {
    Singleton& first = world.CreateObject("a").Attach<Singleton>();
    SceneObject& second = world.CreateObject("b");
    second.Attach<Singleton>();
    EXPECT_EQ(Singleton::Instance.get(), &first);
    // The second one also calls Release when it goes, but it never held the slot, so the first
    // must remain in it.
    world.DestroyNow(second);
    EXPECT_EQ(Singleton::Instance.get(), &first);
    world.DestroyNow(first.owner());
    EXPECT_FALSE(Singleton::Instance);
}

}  // namespace
}  // namespace tw

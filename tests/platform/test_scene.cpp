/*
 * Drives small object trees through whole World steps and checks which callbacks arrive, in what
 * order, and when objects appear or vanish. Many tests let Recorder components write into the
 * fixture's log. Take hands that log over and empties it, so each comparison covers what happened
 * since the last one and has to come before the next action. Tests of destruction and scene
 * loading hold Ref handles instead, because a plain reference would dangle once its object is
 * gone.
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
    World world;
    Log log;

    // One step of a sixtieth of a second; the delay test below counts on this length.
    void Frame() { world.Step(1.f / 60.f); }
    // The exchange returns the entries and leaves an empty log in one go, so no entry is seen
    // twice.
    Log Take() { return std::exchange(log, {}); }
};

TEST_F(SceneTest, CreationActivationAndStartComeInOrderAndStartWaitsForTheFrame) {
    GameObject& tank = world.CreateObject("tank");
    tank.AddComponent<Recorder>(log, "a");
    EXPECT_EQ(Take(), (Log{"a.Awake", "a.OnEnable"}));  // no Start inside the creating call
    Frame();
    // The first frame brings no FixedUpdate. It shows up in the second one, ahead of Update.
    EXPECT_EQ(Take(), (Log{"a.Start", "a.Update", "a.LateUpdate"}));
    Frame();
    EXPECT_EQ(Take(), (Log{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(SceneTest, InactiveObjectDefersCreationUntilItsFirstActivation) {
    GameObject& tank = world.CreateObject("tank");
    tank.SetActive(false);
    // Added to an inactive object, the component gets neither Awake nor OnEnable, and the frame
    // below passes it by.
    tank.AddComponent<Recorder>(log, "a");
    Frame();
    EXPECT_TRUE(Take().empty());
    tank.SetActive(true);
    EXPECT_EQ(Take(), (Log{"a.Awake", "a.OnEnable"}));
    tank.SetActive(false);
    tank.SetActive(true);
    EXPECT_EQ(Take(), (Log{"a.OnDisable", "a.OnEnable"}));  // creation runs once only
    Frame();
    // Start was still owed: no frame had run while the object was active, and switching it off and
    // on did not use it up.
    EXPECT_EQ(Take(), (Log{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(SceneTest, EffectiveActiveFlagFollowsParents) {
    GameObject& root = world.CreateObject("root");
    GameObject& child = world.CreateObject("child", &root);
    child.AddComponent<Recorder>(log, "c");
    // Drops the creation entries so that the next comparison sees the deactivation alone.
    Take();
    root.SetActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(Take(), (Log{"c.OnDisable"}));
    // The child is already off through its parent, so clearing its own flag sends no second
    // OnDisable. The empty log below covers this call as well as the parent's return.
    child.SetActive(false);
    root.SetActive(true);
    EXPECT_TRUE(Take().empty());  // the child's own flag still holds it off
    child.SetActive(true);
    EXPECT_EQ(Take(), (Log{"c.OnEnable"}));
}

TEST_F(SceneTest, DisabledComponentGetsNoSteps) {
    GameObject& o = world.CreateObject("o");
    Recorder& r = o.AddComponent<Recorder>(log, "r");
    Frame();
    Take();
    r.SetEnabled(false);
    Frame();
    // OnDisable is the sole entry: the frame after it brought no update of any kind.
    EXPECT_EQ(Take(), (Log{"r.OnDisable"}));
}

TEST_F(SceneTest, TemplateCopyRunsCreationOnceTheWholeCopyIsMade) {
    struct Configured : Component {
        int speed = 0;
        // Starts at -1 so that an Awake that did not run can be told from one that ran too early
        // and saw the speed of 0.
        int speedSeenInAwake = -1;
        void Awake() override { speedSeenInAwake = speed; }
    };
    // On a live object AddComponent runs Awake before it returns, so the speed set afterwards
    // would come too late. Instantiate has to hold Awake back until this function has finished;
    // only then does it see 7.
    const Template tankTemplate("tank", [](GameObject& root) {
        root.AddComponent<Configured>().speed = 7;
        root.GetComponent<Configured>()->speed = 7;
    });
    GameObject* a = world.Instantiate(tankTemplate);
    GameObject* b = world.Instantiate(tankTemplate);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "tank");
    EXPECT_EQ(a->GetComponent<Configured>()->speedSeenInAwake, 7);
}

TEST_F(SceneTest, FindChildByPath) {
    GameObject& panel = world.CreateObject("panel");
    // The inner call makes the parent first, which gives panel/inner/bg. Lookup starts below the
    // panel, so its own name is left out of the path.
    GameObject& bg = world.CreateObject("bg", &world.CreateObject("inner", &panel));
    EXPECT_EQ(panel.FindChild("inner/bg"), &bg);
    EXPECT_EQ(panel.transform().Find("inner/bg"), &bg.transform());
    EXPECT_EQ(panel.FindChild("inner/missing"), nullptr);
    EXPECT_EQ(panel.FindChild(""), nullptr);
}

TEST_F(SceneTest, DestroyAtFrameEndNowAndAfterDelay) {
    GameObject& later = world.CreateObject("later");
    later.AddComponent<Recorder>(log, "later");
    GameObject& now = world.CreateObject("now");
    now.AddComponent<Recorder>(log, "now");
    GameObject& delayed = world.CreateObject("delayed");
    // Handles are taken while all three objects live; after a destroy they can still be asked,
    // unlike the references.
    const Ref<GameObject> laterRef(later), nowRef(now), delayedRef(delayed);
    Frame();
    Take();

    world.DestroyImmediate(now);
    EXPECT_FALSE(nowRef);
    // Both callbacks ran inside DestroyImmediate, with no frame in between.
    EXPECT_EQ(Take(), (Log{"now.OnDisable", "now.OnDestroy"}));

    world.Destroy(later);
    EXPECT_TRUE(laterRef);  // still there until the frame ends
    Frame();
    EXPECT_FALSE(laterRef);
    // An object marked for destruction still gets its full frame of updates before it is disabled
    // and destroyed.
    EXPECT_EQ(Take(), (Log{"later.FixedUpdate", "later.Update", "later.LateUpdate", "later.OnDisable", "later.OnDestroy"}));

    // Half a second is 30 frames. The checks at 25 and 35 leave five frames on either side, so
    // rounding in the summed time cannot tip them.
    world.Destroy(delayed, 0.5f);
    for (int i = 0; i < 25; ++i) Frame();
    EXPECT_TRUE(delayedRef);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(delayedRef);
}

TEST_F(SceneTest, WeakHandlesReadAsNoneOnceTheObjectIsGone) {
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent);
    Recorder& r = child.AddComponent<Recorder>(log, "r");
    const Ref<GameObject> childRef(child);
    const Ref<Recorder> componentRef(r);
    EXPECT_EQ(componentRef.get(), &r);
    // Destroying the parent takes the child and its component along, so handles to both must read
    // as none.
    world.DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(componentRef.get(), nullptr);
    // A new object in the freed slot is not mistaken for the old one.
    world.CreateObject("newcomer");
    EXPECT_FALSE(childRef);
}

TEST_F(SceneTest, SendMessageReachesEveryComponentAndNeedsNoReceiver) {
    GameObject& enemy = world.CreateObject("enemy");
    enemy.AddComponent<Recorder>(log, "a");
    enemy.AddComponent<Recorder>(log, "b");
    GameObject& wall = world.CreateObject("wall");
    Take();
    // The message arrives within the call, at both components in the order they were added; no
    // frame is run here.
    enemy.SendMessage("ApplyPlayDamage", 12);
    // An object without components simply adds nothing to the log.
    wall.SendMessage("ApplyPlayDamage", 12);
    EXPECT_EQ(Take(), (Log{"a.Message ApplyPlayDamage 12", "b.Message ApplyPlayDamage 12"}));
}

TEST_F(SceneTest, ReparentingKeepsWorldPlacement) {
    GameObject& a = world.CreateObject("a");
    a.transform().SetPosition({10, 0, 0});
    a.transform().SetLocalScale({2, 2, 2});
    GameObject& b = world.CreateObject("b");
    b.transform().SetPosition({12, 0, 4});
    // The world position stays, so the local one is recomputed: (12 - 10) / 2 = 1 in x. The local
    // scale has to drop to 0.5 for the world scale to remain 1.
    b.SetParent(&a);
    EXPECT_NEAR(b.transform().position().z, 4, 1e-5);
    EXPECT_NEAR(b.transform().localPosition().x, 1, 1e-5);
    EXPECT_NEAR(b.transform().lossyScale().x, 1, 1e-5);
    a.SetParent(&b);  // a cycle is refused
    EXPECT_EQ(a.parent(), nullptr);
}

// Each instance acts once: it makes a successor, hands on the counter and switches itself off. The
// count therefore grows by one per frame as long as new components wait a frame.
struct Spawner : Component {
    int* counter = nullptr;
    void Update() override {
        // Objects made during the frame step start next frame, never now.
        world().CreateObject("spawned").AddComponent<Spawner>().counter = counter;
        ++*counter;
        // Without this the first spawner would run again in the second frame beside its successor,
        // and the count would be 3 instead of 2.
        SetEnabled(false);
    }
};

TEST_F(SceneTest, ComponentsAddedDuringAFrameStepWaitForTheNextFrame) {
    int updates = 0;
    world.CreateObject("first").AddComponent<Spawner>().counter = &updates;
    Frame();
    EXPECT_EQ(updates, 1);
    Frame();
    EXPECT_EQ(updates, 2);
}

void BuildLevel(World& w) { w.CreateObject("level-object"); }

TEST_F(SceneTest, SceneLoadReplacesTheSceneAndKeepsSurvivors) {
    // The load finds its scene by name, so the recipe must be registered before it is asked for.
    Recipes::AddScene("TestLevel", BuildLevel);
    GameObject& manager = world.CreateObject("manager");
    world.DontDestroyOnLoad(manager);
    GameObject& old = world.CreateObject("old");
    const Ref<GameObject> oldRef(old), managerRef(manager);

    // This just requests the load. The old scene stays until the next step, which swaps the scenes
    // and sets isDone on the handle kept here.
    const auto load = world.LoadSceneAsync("TestLevel");
    EXPECT_FALSE(load->isDone);
    EXPECT_TRUE(oldRef);
    Frame();
    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(oldRef);
    EXPECT_TRUE(managerRef);
    EXPECT_NE(world.Find("level-object"), nullptr);
    EXPECT_EQ(world.sceneName(), "TestLevel");
}

struct Singleton : Component {
    static InstanceSlot<Singleton> Instance;
    // A claim on a taken slot changes nothing, so a second instance lives on without becoming the
    // shared one.
    void Awake() override { Instance.Claim(this); }
    void OnDestroy() override { Instance.Release(this); }
};
// The slot is static and outlives each test's World, so it has to be given back before a later
// test could claim it.
InstanceSlot<Singleton> Singleton::Instance;

TEST_F(SceneTest, FirstInstanceWinsAndGivesTheSlotBack) {
    Singleton& first = world.CreateObject("a").AddComponent<Singleton>();
    GameObject& second = world.CreateObject("b");
    second.AddComponent<Singleton>();
    EXPECT_EQ(Singleton::Instance.get(), &first);
    // The second instance calls Release too, but it does not hold the slot, so the first one must
    // stay in it.
    world.DestroyImmediate(second);
    EXPECT_EQ(Singleton::Instance.get(), &first);
    world.DestroyImmediate(first.gameObject());
    EXPECT_FALSE(Singleton::Instance);
}

}  // namespace
}  // namespace tw

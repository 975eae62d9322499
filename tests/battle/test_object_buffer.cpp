/*
 * Checks a pool manager that hands out ready-made scene objects in turn instead of creating one
 * per request. Each test gets its own world with a single pool of three "shell" members, built
 * while the manager is inactive and initialised when it is switched on. Objects are taken and
 * given back through static calls on ObjectBuffer, and the tests then compare the result with the
 * pool's own slots.
 */
#include <gtest/gtest.h>

#include "battle/ObjectBuffer.h"
#include "platform/scene/World.h"

namespace tw {
namespace {

struct Lifecycle : Component {
    int enables = 0;
    Vec3 positionSeenOnActivate;
    void OnActivate() override {
        ++enables;
        positionSeenOnActivate = transform().worldPosition();
    }
};

class ObjectBufferTest : public ::testing::Test {
protected:
    World world;
    ObjectBuffer* pools = nullptr;

    void SetUp() override {
        SceneObject& manager = world.CreateObject("ObjectBuffer");
        // The manager stays inactive until its pool list is filled; otherwise creation would run
        // before the shell entry exists and Init would have nothing to build.
        manager.SetActive(false);
        pools = &manager.Attach<ObjectBuffer>();
        Buffer shells;
        shells.objectTemplate = Template("shell", [](SceneObject& root) { root.Attach<Lifecycle>(); });
        shells.bufferSize = 3;
        pools->buffer.push_back(shells);
        manager.SetActive(true);  // creation runs Init on every pool
    }
    // The three coordinates differ so that a test can check any single axis and still notice
    // swapped ones: x is 1, y is 2, z is 3.
    SceneObject* Take() { return ObjectBuffer::InstantiateObject(0, {1, 2, 3}, Quat::AngleAxis(90, Vec3::Up())); }
    SceneObject* Member(int slot) { return pools->buffer[0].objects[static_cast<std::size_t>(slot)].get(); }
};

TEST_F(ObjectBufferTest, MembersAreMadeInactiveAndHandedOutInTurn) {
    ASSERT_EQ(ObjectBuffer::objectBuffer, pools);
    for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(Member(slot)->activeFlag());
    EXPECT_EQ(Take(), Member(0));
    EXPECT_EQ(Take(), Member(1));
    EXPECT_EQ(Take(), Member(2));
}

TEST_F(ObjectBufferTest, AFullPoolServesAThrowAwayCopyThatIsDestroyedOnReturn) {
    Take(), Take(), Take();
    SceneObject* extra = Take();
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->name(), "CanDestroy");
    EXPECT_TRUE(extra->activeFlag());
    EXPECT_NEAR(extra->transform().worldPosition().y, 2, 1e-5);
    // The raw pointer must not be read once the copy is destroyed, so a Ref is taken first; it
    // turns false when its object is gone.
    const Ref<SceneObject> extraRef(extra);
    ObjectBuffer::DestroyBufferObject(*extra);
    world.Step(0.01f);
    EXPECT_FALSE(extraRef);
    EXPECT_EQ(pools->buffer[0].objects.size(), 3u);
}

TEST_F(ObjectBufferTest, SearchRestartsAfterTheLastHandOut) {
    Take(), Take(), Take();
    ObjectBuffer::DestroyBufferObject(*Member(1));
    EXPECT_EQ(Take(), Member(1));  // looks at slot 0 (in use), then hands out slot 1
    // The index already points past the slot just handed out: 1 + 1 = 2.
    EXPECT_EQ(pools->buffer[0].index, 2);
}

TEST_F(ObjectBufferTest, AReturnedMemberKeepsItsNameAndPlaceAndActivatesWhereItIsSent) {
    SceneObject* shell = Take();
    EXPECT_NEAR(shell->FindComponent<Lifecycle>()->positionSeenOnActivate.z, 3, 1e-5);  // placed before activation
    const std::string name = shell->name();
    ObjectBuffer::DestroyBufferObject(*shell);
    EXPECT_FALSE(shell->activeFlag());
    EXPECT_EQ(shell->name(), name);
    EXPECT_NEAR(shell->transform().worldPosition().x, 1, 1e-5);
}

TEST_F(ObjectBufferTest, IdsWithoutAPoolAreSkipped) {
    EXPECT_EQ(ObjectBuffer::InstantiateObject(-1, {}, {}), nullptr);
    EXPECT_EQ(ObjectBuffer::InstantiateObject(5, {}, {}), nullptr);
    // Pairs of kind and expected pool, picked at the edges of each range: 1 and 5 fit kind - 1,
    // 101 and 107 fit kind - 65 (107 - 65 = 42), and the neighbours 0, 6 and 108 give -1.
    const int kinds[][2] = {{1, 0}, {5, 4}, {6, -1}, {101, 36}, {107, 42}, {108, -1}, {0, -1}};
    for (const auto& k : kinds) EXPECT_EQ(ObjectBuffer::PoolOfEnemyKind(k[0]), k[1]) << k[0];
    // Here the offset changes inside the range: drops 1 and 2 add 7, while 3 and 6 add 17 (6 + 17
    // = 23).
    const int drops[][2] = {{1, 8}, {2, 9}, {3, 20}, {6, 23}, {7, -1}, {0, -1}};
    for (const auto& d : drops) EXPECT_EQ(ObjectBuffer::PoolOfDrop(d[0]), d[1]) << d[0];
}

}  // namespace
}  // namespace tw

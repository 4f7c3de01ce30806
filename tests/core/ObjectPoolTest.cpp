/*
 * Checks how a pool hands out, takes back and finally destroys scene objects kept under string
 * keys. Get takes an idle object of its key or makes one, Release gives it back at once or after a
 * delay, and Wait drives the clock that delays and expiry run on. Idle objects are inactive
 * children of the "ObjectPool" node until they are handed out again.
 */
#include "core/assets/ObjectPool.h"

#include "support/core/CoreFixture.h"

namespace {

using Engine::GameObject;
using Engine::Node;
using ZelvoGame::ObjectPool;

struct Spark : Engine::Component {};

class ObjectPoolTest : public CoreFixture {
protected:
    static Node Get(const std::string& key = "tip", const Node& parent = {}) {
        return ObjectPool::GetObject(
            key, [] { return GameObject::Create("made"); }, parent);
    }
};

TEST_F(ObjectPoolTest, HandsOutTheOldestIdleObjectOfAKey) {
    const auto older = Get();
    const auto newer = Get();
    ObjectPool::Release(older);
    ObjectPool::Release(newer);
    EXPECT_FALSE(older->ActiveSelf());
    EXPECT_EQ(older->Parent()->Name(), "ObjectPool");
    EXPECT_NE(Get("page"), older);

    const auto layer = GameObject::Create("layer");
    EXPECT_EQ(Get("tip", layer), older);
    EXPECT_TRUE(older->ActiveSelf());
    EXPECT_EQ(older->Parent(), layer);

    newer->Destroy();
    EXPECT_TRUE(Get()) << "a destroyed idle object is passed over";
}

TEST_F(ObjectPoolTest, IdleObjectsGoAtTheTenthTickAfterTheLastUseOfTheirKey) {
    const auto taken = Get();
    const auto left = Get();
    ObjectPool::Release(taken);
    ObjectPool::Release(left);
    Wait(9.5);
    // Takes the older object and counts as a use of the key, so the count towards expiry starts
    // again at 9.5. Nine seconds later the other object is still there, and one more second brings
    // the tenth tick.
    Get();
    Wait(9);
    EXPECT_TRUE(left);
    Wait(1);
    EXPECT_FALSE(left);
    EXPECT_TRUE(taken);
}

TEST_F(ObjectPoolTest, ADelayedReleaseBelongsToOneHandOut) {
    const auto object = Get();
    ObjectPool::Release(object, 1.5f);
    Wait(1);
    EXPECT_TRUE(object->ActiveSelf());

    ObjectPool::Release(object);
    // The object is idle here, so this release must not reach its next holder, nor may the one of
    // 1.5 seconds above. Both would fall due within the 2.9 seconds waited below.
    ObjectPool::Release(object, 1);
    ASSERT_EQ(Get(), object);
    ObjectPool::Release(object, 3);
    Wait(2.9);
    EXPECT_TRUE(object->ActiveSelf()) << "its new holder still has it";
    Wait(0.2);
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(ObjectPoolTest, WhatIsNotHandedOutIsDestroyedInstead) {
    const auto twice = Get();
    ObjectPool::Release(twice);
    ObjectPool::Release(twice);
    EXPECT_FALSE(twice);
    ObjectPool::Release(twice);

    const auto stranger = GameObject::Create("stranger");
    const auto spark = stranger->AddComponent<Spark>();
    // A component that did not come from the pool is itself destroyed after the delay, while its
    // object stays.
    ObjectPool::Release(spark, 1);
    EXPECT_TRUE(spark);
    Wait(1);
    EXPECT_FALSE(spark);
    EXPECT_TRUE(stranger);
}

TEST_F(ObjectPoolTest, APooledComponentTakesItsObjectAlong) {
    const auto make = [] { return GameObject::Create("spark")->AddComponent<Spark>(); };
    const auto spark = ObjectPool::GetObject("spark", make, nullptr);
    const auto node = spark->gameObject();
    ObjectPool::Release(spark);
    EXPECT_FALSE(node->ActiveSelf());
    EXPECT_EQ(ObjectPool::GetObject("spark", make, nullptr), spark);

    const auto idle = Get();
    ObjectPool::Release(idle);
    ObjectPool::Clear();
    EXPECT_FALSE(node);
    EXPECT_FALSE(idle);
}

}  // namespace

/*
 * Checks the entity layer: the entity tree, component lookup, groups, systems, coroutines and the
 * object pool. Systems, destroy callbacks and small coroutines append words to one string owned by
 * the fixture, so the order in which things ran becomes a plain string comparison. A frame
 * advances the clock, runs one update over the worlds and empties that string, so an expectation
 * covers what was written since the frame before.
 */
#include "core/routines/ThreadSynchronizationContext.h"
#include "core/time/Time.h"
#include "support/core/CoreFixture.h"
#include "world/ecs/BaseSystem.h"
#include "world/map/Components.h"
#include "world/map/ObjectPools.h"

using namespace ZelvoEngine;
using namespace ZelvoEngine::Example::Map;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

/// Writes each of its passes into a shared diary.
struct Diarist : BaseSystem<> {
    void Update() override {
        if (fails) throw std::runtime_error("broken " + name);
        *diary += name + " ";
    }
    void Cleanup() override { *diary += "clean-" + name + " "; }
    void SecondUpdate() override { *diary += "beat-" + name + " "; }
    bool isAutoUpdate() const override { return automatic; }

    // Not owned. The passes dereference it, so it has to be set before the first frame, which
    // AddDiarist sees to.
    std::string* diary = nullptr;
    std::string name;
    bool fails = false;
    bool automatic = true;
};

// The action is a by-value parameter, so it lives in the coroutine frame and may be a temporary
// lambda; a coroutine lambda with captures would lose them once the temporary is gone.
Enumerator NextFrame(Action action) {
    action();
    co_return;
}

class Ecs : public CoreFixture {
protected:
    void StartServices() override {
        CoreFixture::StartServices();
        Start<ECSManager::Worlds>();
        Time::Update();
    }

    static ECSManager& world() { return ECSManager::Default(); }
    static EntityPtr Make(std::string name, const EntityPtr& parent = {}) {
        return world().CreateEntity(parent, std::move(name));
    }

    Diarist& AddDiarist(ECSManager& to, std::string name) {
        auto& system = to.AddSystem<Diarist>();
        system.diary = &diary;
        system.name = std::move(name);
        return system;
    }

    /// What a frame of that length writes into the diary.
    std::string Frame(int milliseconds) {
        clock.Advance(std::chrono::milliseconds(milliseconds));
        ECSManager::Update();
        return std::exchange(diary, {});
    }

    std::string diary;
};

TEST_F(Ecs, ABaseClassFindsItsKindsInSlotOrder) {
    struct Stranger : Component {};
    // Asking by base class gives the slots of the concrete kinds in ascending order, a concrete
    // class gives its own. The numbers are literal: a new kind of map unit has to be added here.
    EXPECT_THAT(C2D::GetAdArray<MapUnitComponent>(), ElementsAre(0, 5, 9, 10, 11, 12));
    EXPECT_THAT(C2D::GetIds<PositionComponent>(), ElementsAre(13));
    EXPECT_THAT([] { C2D::GetId<Stranger>(); },
                ThrowsMessage<std::exception>(StartsWith("该类型没有任何实现类:")));

    const auto unit = Make("unit");
    unit->AddComponent<NpcComponent>();
    auto& ore = unit->AddComponent<OreComponent>();
    EXPECT_EQ(unit->GetComponent<MapResComponent>(), &ore);
    EXPECT_EQ(unit->GetComponent<BattleComponent>(), nullptr);
    EXPECT_THROW(unit->Require<BattleComponent>(), std::logic_error);
    EXPECT_THROW(unit->AddComponent<OreComponent>(), std::logic_error);
}

TEST_F(Ecs, TheTreeKeepsTheOrderOfArrival) {
    const auto node = Make("node");
    const auto first = Make("first", node);
    const auto second = Make("second", node);
    const auto rider = Make("rider", second);
    auto* deep = &rider->AddComponent<PositionComponent>();
    rider->AddComponent<InputComponent>().AddInputData({InputType::Move, {0, -1}});
    // The rider two levels down has a position, but the single lookup does not reach it; the
    // plural lookup below does.
    EXPECT_EQ(node->GetComponentInChildren<PositionComponent>(), nullptr);

    auto* near = &first->AddComponent<PositionComponent>();
    // Setting the parent it already has must not move first behind second, or deep would be listed
    // before near.
    first->SetParent(node);
    EXPECT_THAT(node->GetComponentsInChildren<PositionComponent>(), ElementsAre(near, deep));

    // Detaching and attaching again does count as a new arrival, so first is printed after second.
    first->SetParent(nullptr);
    first->SetParent(node);
    EXPECT_THROW(node->SetParent(rider), std::logic_error);
    EXPECT_EQ(world().ToString(),
              "node-Entity_0()\n"
              "  second-Entity_2()\n"
              R"(    rider-Entity_3(Input:[{"type":0,"moveDelta":{"x":0,"y":-1}}], (0, 0)))"
              "\n  first-Entity_1((0, 0))\n");
}

TEST_F(Ecs, DestroyingTakesTheSubtreeAndLeavesHarmlessHandles) {
    const auto node = Make("node");
    const auto unit = Make("unit", node);
    const auto rider = Make("rider", unit);
    rider->AddComponent<MoveComponent>().SetValue({1, 0});
    rider->OnDestroyEntity([this] { diary += "gone "; });
    rider->StartCoroutine(NextFrame([this] { diary += "routine "; }));

    unit->Destroy();
    unit->Destroy();

    // The routine was started but died with its entity before it took a step, so its word is
    // missing.
    EXPECT_EQ(Frame(1), "gone ");
    EXPECT_THAT(world().GetAllGameEntities(), ElementsAre(node));
    EXPECT_THAT(node->Children(), IsEmpty());
    EXPECT_EQ(rider->GetComponent<MoveComponent>(), nullptr);
    EXPECT_THROW(rider->AddComponent<GridComponent>(), std::logic_error);
    EXPECT_THROW(rider->SetParent(node), std::logic_error);

    const auto next = Make("next");
    // Indices 0 to 2 are used up; that of a destroyed entity is not given out again.
    EXPECT_EQ(next->creationIndex(), 3);
    EXPECT_EQ(next->AddComponent<MoveComponent>().delta, Vector2Int{});

    Restart();
    EXPECT_FALSE(next->IsAlive());
    EXPECT_THROW(next->manager(), std::logic_error);
}

TEST_F(Ecs, AGroupFollowsComponentsEvenWhileItIsVisited) {
    const auto addMover = [](std::string name) {
        const auto entity = Make(std::move(name));
        entity->AddComponent<PositionComponent>();
        entity->AddComponent<MoveComponent>();
    };
    addMover("a");
    const auto group = ComponentGroup<PositionComponent, MoveComponent>::Create(world());
    Make("still")->AddComponent<PositionComponent>();
    addMover("b");

    const auto replace = [&](const auto& component, const auto&...) {
        component.entity().Destroy();
        diary += component.entity().name();
        // The first visit writes a and b and adds two n, which are not visited in the same round.
        // The second writes two n, at lengths 3 and 4, and adds two more. The third reaches
        // lengths 5 and 6 and adds none.
        if (diary.size() < 5) addMover("n");
    };
    group.Foreach(replace);
    EXPECT_EQ(diary, "ab");
    const auto movers = ComponentGroup<MoveComponent>::Create(world());
    movers.ForeachArray(replace);
    EXPECT_EQ(diary, "abnn");
    movers.Foreach(replace);
    EXPECT_EQ(diary, "abnnnn");
    EXPECT_THAT(EntityExtend::GetComponents<PositionComponent>(world().GetAllGameEntities()), SizeIs(1));
}

TEST_F(Ecs, EachPassVisitsAllWorldsAndAFailureEndsOnlyOne) {
    auto& other = ECSManager::GetECSManager(7);
    EXPECT_EQ(&ECSManager::GetECSManager(7), &other);
    auto& first = AddDiarist(other, "a");
    AddDiarist(other, "b");
    AddDiarist(world(), "c");
    EXPECT_THAT([&] { first.BindManager(world()); },
                ThrowsMessage<std::exception>(StrEq("该系统已经存在一个Manager")));

    ThreadSynchronizationContext::Instance().PostNext([this] { diary += "posted "; });
    Make("doer")->StartCoroutine(NextFrame([this] { diary += "routine"; }));
    // Each pass runs through both worlds before the next begins; posted work comes before them and
    // coroutines after. The full second makes the beat due.
    EXPECT_EQ(Frame(1000), "posted a b c clean-a clean-b clean-c beat-a beat-b beat-c routine");

    first.fails = true;
    // a throws, so b in the same world misses this pass, while c in the other world and the
    // clean-up passes still run.
    EXPECT_EQ(Frame(1), "c clean-a clean-b clean-c ");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("broken a"));
}

TEST_F(Ecs, TheBeatDropsItsRemainderAndOutlivesAClockSetBack) {
    AddDiarist(world(), "a");
    // After 400 + 400 + 400 the beat falls at 1200 and the spare 200 is dropped, so 900 more is
    // too little. The following 2500 gives one beat, not three. A clock set back an hour gives
    // none, and one second later the beat is due again.
    const std::pair<int, bool> frames[] = {{400, false}, {400, false},        {400, true}, {900, false},
                                           {2500, true}, {-3'600'000, false}, {1000, true}};
    for (const auto& [milliseconds, beats] : frames) {
        EXPECT_EQ(Frame(milliseconds), beats ? "a clean-a beat-a " : "a clean-a ") << milliseconds;
    }
}

TEST_F(Ecs, ASystemThatIsNotAutomaticWaitsToBeOpened) {
    AddDiarist(world(), "a").automatic = false;
    EXPECT_EQ(Frame(1), "clean-a ");
    world().OpenSystemUpdate<Diarist>();
    EXPECT_EQ(Frame(1), "a clean-a ");

    EXPECT_EQ(world().mark.GetInt(3, 10), 10);
    EXPECT_EQ(world().mark.GetInt(3, 20), 10) << "the first default stays";
}

TEST_F(Ecs, ARoutineMayFailOrDestroyItsOwnEntity) {
    Make("failing")->StartCoroutine(NextFrame([] { throw std::runtime_error("tripped"); }));
    auto* doomed = Make("doomed").get();
    doomed->StartCoroutine(NextFrame([this, doomed] {
        doomed->Destroy();
        // The test keeps no handle, so the entity has to survive its own Destroy until the routine
        // has read its name.
        diary += doomed->name();
    }));

    EXPECT_EQ(Frame(1), "doomed");
    EXPECT_EQ(Frame(1), "");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("tripped"));
}

TEST_F(Ecs, ThePoolHandsBackOnlyWhatItHandedOut) {
    Start<ObjectPools>();
    const auto node = Make("node");
    const auto create = [&] { return Make("pooled", node); };
    const auto first = ObjectPools::Get("wolf", create);
    const auto stranger = create();

    // Releasing twice must not shelve the wolf twice, and stranger, which Get did not hand out,
    // stays under node.
    ObjectPools::Release(first);
    ObjectPools::Release(first);
    ObjectPools::Release(stranger);

    EXPECT_THAT(node->Children(), ElementsAre(stranger));
    EXPECT_NE(ObjectPools::Get("bear", create), first);
    EXPECT_EQ(ObjectPools::Get("wolf", create), first);
    EXPECT_THAT(ObjectPools::Get("wolf", create), Not(AnyOf(first, stranger)));
}

}  // namespace

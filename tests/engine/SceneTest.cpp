/*
 * Builds small object trees, drives them through activation, reparenting, frames and destruction,
 * and checks which life steps their components receive and in what order. Probe writes the steps
 * into a string that outlives it, and its extra actions change the tree in the middle of a step,
 * where ordering matters most. Steps hands over that string and empties it, so an expectation
 * covers only what happened since the last call. Probes whose steps don't matter write to a second
 * string.
 */
#include "engine/scene/Scene.h"

#include "support/engine/EngineFixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes each of its steps into a trace, and can do something more in any of them.
class Probe : public Component {
public:
    explicit Probe(std::string& trace) : trace_(trace) {}

    std::map<std::string, Action> extra;

private:
    void Note(const std::string& step) {
        // The step is written before its extra action runs, so steps set off by that action come
        // after it in the trace.
        trace_ += step + " ";
        if (extra.contains(step)) extra[step]();
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::string& trace_;
};

class SceneTest : public EngineFixture {
protected:
    std::string Steps() { return std::exchange(trace, {}); }

    std::string trace;
    std::string ignored;
};

TEST_F(SceneTest, AComponentFollowsItsObjectThroughLife) {
    const auto parent = GameObject::Create("parent");
    parent->SetActive(false);
    const auto child = GameObject::Create("child", parent);
    child->AddComponent<Probe>(trace);
    RunFrame();
    // Under an inactive parent not even the wake-up happens; it comes with the first activation,
    // at once, while the start waits for the next frame.
    EXPECT_EQ(Steps(), "");

    parent->SetActive(true);
    EXPECT_EQ(Steps(), "awake enable ");
    RunFrame();
    RunFrame();
    EXPECT_EQ(Steps(), "start update late update late ");

    parent->SetActive(false);
    RunFrame();
    // Without a parent the child depends on its own active flag alone, which was never cleared, so
    // it is enabled again. It doesn't start a second time.
    child->SetParent({});
    RunFrame();
    EXPECT_EQ(Steps(), "disable enable update late ");

    child->Destroy();
    RunFrame();
    EXPECT_EQ(Steps(), "disable destroy ");
}

TEST_F(SceneTest, ADestroyedTreeIsAbsentAtOnceAndFreedAfterTheFrame) {
    const auto root = GameObject::Create("root");
    const auto leaf = GameObject::Create("leaf", GameObject::Create("branch", root));
    const auto probe = leaf->AddComponent<Probe>(trace);
    // A weak pointer shows when the component is really freed without keeping it alive, which the
    // handles can't tell: they read as absent from the moment of destruction.
    const auto memory = probe->weak_from_this();
    EXPECT_EQ(root->Find("branch/leaf"), leaf);
    // A path is followed from the direct children, so a grandchild's bare name finds nothing.
    EXPECT_FALSE(root->Find("leaf"));
    // Hanging the root under its own descendant would close a loop.
    EXPECT_THROW(root->SetParent(leaf), std::logic_error);

    probe->extra["update"] = [&] {
        root->Destroy();
        EXPECT_FALSE(leaf);
        EXPECT_THROW(probe->IsActive(), std::runtime_error);
        // The probe is still inside its own update here, so its memory has to last until the frame
        // is over.
        EXPECT_FALSE(memory.expired());
    };
    RunFrame();
    EXPECT_EQ(Steps(), "awake enable start update disable destroy ");
    EXPECT_TRUE(memory.expired());
    EXPECT_EQ(Scene::ObjectCount(), 0u);
}

TEST_F(SceneTest, AChildThatIsMovedOutInALastStepSurvives) {
    const auto root = GameObject::Create("root");
    const auto child = GameObject::Create("child", root);
    // Children are still free to leave while the tree is being disabled; what remains in it
    // afterwards is what dies.
    root->AddComponent<Probe>(trace)->extra["disable"] = [&] { child->SetParent({}); };
    root->Destroy();
    RunFrame();
    EXPECT_THAT(Scene::Roots(), ElementsAre(child));
}

TEST_F(SceneTest, AWholeTreeIsDisabledBeforeAnyOfItIsDestroyed) {
    const auto root = GameObject::Create("root");
    const auto rootProbe = root->AddComponent<Probe>(trace);
    const auto childProbe = GameObject::Create("child", root)->AddComponent<Probe>(trace);
    // The parent's handle must still be valid in the child's last step, so no part of the tree may
    // be destroyed before the whole is disabled.
    childProbe->extra["disable"] = [&] { EXPECT_TRUE(rootProbe); };
    Steps();
    root->Destroy();
    EXPECT_EQ(Steps(), "disable disable destroy destroy ");
}

TEST_F(SceneTest, AnObjectThatIsMovedIntoADyingTreeDiesWithIt) {
    const auto root = GameObject::Create("root");
    const auto latecomer = GameObject::Create("latecomer");
    latecomer->AddComponent<Probe>(trace);
    const auto childProbe = GameObject::Create("child", root)->AddComponent<Probe>(ignored);
    // The newcomer arrives when destruction has already begun, yet it must get both its disable
    // and destroy steps within the same call. It has no start, as no frame has run.
    childProbe->extra["destroy"] = [&] { latecomer->SetParent(root); };
    root->Destroy();
    EXPECT_FALSE(latecomer);
    EXPECT_EQ(Steps(), "awake enable disable destroy ");
}

TEST_F(SceneTest, AChildThatIsPutAwayWhileItsParentIsDisabledStopsToo) {
    const auto shelf = GameObject::Create("shelf");
    shelf->SetActive(false);
    const auto root = GameObject::Create("root");
    const auto child = GameObject::Create("child", root);
    child->AddComponent<Probe>(trace);
    // The child leaves the tree while that tree is being disabled and lands under another inactive
    // parent. It must still be disabled, exactly once, although it is no longer below the root.
    root->AddComponent<Probe>(ignored)->extra["disable"] = [&] { child->SetParent(shelf); };
    root->SetActive(false);
    RunFrame();
    EXPECT_EQ(Steps(), "awake enable disable ");
}

TEST_F(SceneTest, EnablingAndDisablingAlternateWhateverTheWakeUpDoes) {
    for (const bool showsItselfAgain : {false, true}) {
        const auto object = GameObject::Create("shy");
        object->SetActive(false);
        object->AddComponent<Probe>(trace)->extra["awake"] = [&] {
            // Both changes happen inside the wake-up, before the component is enabled. If the
            // object ends up inactive, no enable follows and so no disable either; if it ends up
            // active, there is one enable, not two.
            object->SetActive(false);
            object->SetActive(showsItselfAgain);
        };
        object->SetActive(true);
        object->Destroy();
        EXPECT_EQ(Steps(), showsItselfAgain ? "awake enable disable destroy " : "awake destroy ");
    }
}

TEST_F(SceneTest, AFailingStepIsLoggedAndTheFrameGoesOn) {
    // Using an empty handle throws; the failure must cost neither the other object its steps nor
    // the frame its late updates.
    GameObject::Create("bad")->AddComponent<Probe>(ignored)->extra["update"] = [] { Node()->Destroy(); };
    GameObject::Create("good")->AddComponent<Probe>(trace);
    RunFrame();
    EXPECT_EQ(Steps(), "awake enable start update late ");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("absent or destroyed GameObject")));
}

TEST_F(SceneTest, TimedCallsKeepTheirBeatWhileInactiveAndEndWithTheComponent) {
    const auto object = GameObject::Create("beat");
    int beats = 0;
    object->AddComponent<Component>()->InvokeRepeating([&] { ++beats; }, 1, 1);
    object->SetActive(false);

    // Frames of 0.3 seconds miss the whole seconds: the first beats fall at 1.2, 2.1 and 3.0.
    // Counting the next second from the frame instead of from the due time would beat every fourth
    // frame, 25 times instead of 30.
    for (int i = 0; i < 100; ++i) RunFrame(0.3f);
    EXPECT_EQ(beats, 30);
    object->Destroy();
    Wait(5);
    EXPECT_EQ(beats, 30);
}

TEST_F(SceneTest, UnloadingSparesWhatIsMarked) {
    const auto kept = GameObject::Create("kept");
    kept->DontDestroyOnLoad();
    GameObject::Create("dropped");
    Scene::Unload();
    // No frame runs in between, so the unmarked object must be gone from the roots as soon as
    // unloading returns.
    EXPECT_THAT(Scene::Roots(), ElementsAre(kept));
}

}  // namespace
}  // namespace Engine

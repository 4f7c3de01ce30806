/*
 * Checks the state machine and the behaviour tree by the order in which they call their states and
 * actions. These write every call into one shared string, and each test compares that string with
 * the expected sequence of signs. Reading it also empties it, so an expectation covers only what
 * happened since the last read. The signs are + for entering, - for leaving, ! for an interruption
 * and . for an update of a state.
 */
#include "support/core/CoreFixture.h"
#include "world/ai/BehaviorBuilder.h"
#include "world/ai/StateMachine.h"

using namespace ZelvoEngine::AI;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

/// The owner of every state and action here: they write into it what happens to them.
using Diary = std::string;

struct NamedState : FSMState<Diary> {
    NamedState(const std::shared_ptr<Diary>& diary, char letter) : FSMState(diary), name(letter) {}

    void Enter() override { *self() += {'+', name}; }
    void Exit() override { *self() += {'-', name}; }
    void Break() override { *self() += {'!', name}; }
    bool Update() override {
        *self() += {'.', name};
        return finished;
    }

    char name;
    // Returned by Update, so by default a state is done after its first update.
    bool finished = true;
};

// An action that ends on its given tick. The count is reset on entering, so the same object can
// run again. The length must be at least 1, since from 0 the countdown steps to -1 and misses the
// end.
struct Chore : ActionContext<Diary> {
    Chore(const std::shared_ptr<Diary>& diary, char letter, int ticks)
        : ActionContext(diary), name(letter), length(ticks) {}

    void OnEnter() override {
        *self() += {'+', name};
        left = length;
    }
    void OnExit() override { *self() += {'-', name}; }
    bool OnUpdate() override { return --left == 0; }
    std::string ToString() const override { return {name}; }

    char name;
    int length;
    int left = 0;
};

// Fails at once and leaves no trace in the diary, so what the diary holds comes from the other
// nodes.
struct Failure : BehaviorNode {
    BehaviourStatus Tick() override { return BehaviourStatus::Failed; }
    std::string ToString(const std::string&) const override { return ""; }
};

class Ai : public CoreFixture {
protected:
    // Takes the text and leaves an empty diary behind for the next check.
    std::string Read() { return std::exchange(*diary, {}); }
    std::string Step() {
        machine.Update();
        return Read();
    }
    std::shared_ptr<Chore> Do(char name, int ticks = 1) {
        return std::make_shared<Chore>(diary, name, ticks);
    }
    std::shared_ptr<BehaviorAction<Diary>> Leaf(char name) {
        return std::make_shared<BehaviorAction<Diary>>(Do(name));
    }

    std::shared_ptr<Diary> diary = std::make_shared<Diary>();
    std::shared_ptr<NamedState> a = std::make_shared<NamedState>(diary, 'a');
    std::shared_ptr<NamedState> b = std::make_shared<NamedState>(diary, 'b');
    std::shared_ptr<NamedState> c = std::make_shared<NamedState>(diary, 'c');
    StateMachine<Diary> machine;
};

TEST_F(Ai, AStateRestartsFinishesOrIsInterrupted) {
    EXPECT_THROW(machine.Update(), std::logic_error);
    machine.SetCurState(a);
    // Setting the current state again must do nothing, hence the single entry below.
    machine.SetCurState(a);
    EXPECT_EQ(Read(), "+a");
    // Without any transition, a finished state is left and entered anew.
    EXPECT_EQ(Step(), ".a-a+a");

    bool alarm = false;
    machine.AddAutoTransition(a, b);
    // Both transitions are open to a finished state, and the expectation below is that the one
    // added first wins.
    machine.AddAutoTransition(a, c);
    machine.AddForceTransition(b, c, [&] { return alarm; });
    // Keeps both states running, so that only the forced transition can end b.
    b->finished = c->finished = false;
    EXPECT_EQ(Step(), ".a-a+b");
    EXPECT_EQ(Step(), ".b");
    alarm = true;
    // A forced transition interrupts the old state before leaving it, and the new one gets its
    // first update in the same step. After the automatic transition above, b had to wait for the
    // next step.
    EXPECT_EQ(Step(), "!b-b+c.c");

    machine.SetCurState(a);
    EXPECT_EQ(Read(), "!c-c+a");
}

TEST_F(Ai, AFinishedStateChoosesByWeightOrCondition) {
    bool holds = false;
    // Weights of 3 and 1 send a quarter of the random choices to c, which is 250 of 1000. The
    // tolerance of 50 is more than three standard deviations, each about 14.
    machine.AddAutoTransition(a, b, {}, 3);
    machine.AddAutoTransition(
        a, c, [&] { return holds; }, 1);

    using enum AutoTransitionType;
    const struct {
        AutoTransitionType type;
        bool holds;
        int timesToC;  // of 1000
        int tolerance;
    } cases[] = {{Random, true, 250, 50},
                 {ConditionOrRandom, false, 250, 50},
                 {ConditionOrRandom, true, 1000, 0},
                 {ConditionOrWait, true, 1000, 0}};
    for (const auto& expected : cases) {
        a->SetAutoTransitionType(expected.type);
        // The condition captured this variable by reference, so the transition added above follows
        // it in each case.
        holds = expected.holds;
        int timesToC = 0;
        for (int i = 0; i < 1000; ++i) {
            // Returns to a for every trial. This also writes to the diary, so only the end of the
            // text is checked.
            machine.SetCurState(a);
            timesToC += Step().ends_with("+c");
        }
        EXPECT_NEAR(timesToC, expected.timesToC, expected.tolerance) << static_cast<int>(expected.type);
    }

    // The type is still ConditionOrWait from the last case, so a finished state whose condition
    // fails must keep updating without an exit.
    holds = false;
    machine.SetCurState(a);
    Read();
    EXPECT_EQ(Step() + Step(), ".a.a") << "it waits without leaving";

    // A number that none of the cases uses; the error has to name it.
    a->SetAutoTransitionType(AutoTransitionType{9});
    EXPECT_THAT([&] { Step(); }, ThrowsMessage<std::exception>(StrEq("未处理的转换类型:9")));
}

TEST_F(Ai, ATreeRunsAsFarAsItCanInOneTickAndThenStartsOver) {
    auto builder = BehaviorBuilder<Diary>::Create();
    // The action b needs two ticks, which makes the first tick stop inside the selector. Its
    // sibling x is there to be skipped once b succeeds.
    builder.StartSequence().Do(Do('a')).StartSelector().Do(Do('b', 2)).Do(Do('x')).EndSelector().Do(Do('c'));
    const auto tree = builder.EndSelector().ToBehaviorNode();
    BehaviorController controller(tree);

    controller.Tick();
    // One tick completes a, goes on to b and stops there with one of its two ticks left.
    EXPECT_EQ(Read(), "+a-a+b");
    // The colours show how far the tick got: green for the finished a, yellow for the running b,
    // white for x and c, which were not reached.
    EXPECT_EQ(tree->ToString(),
              "Sequence\n<color=#00FF00>  a \n</color>  Selector\n<color=#FFFF00>    b \n</color>"
              "<color=#FFFFFF>    x \n</color><color=#FFFFFF>  c \n</color>");
    controller.Tick();
    // The tick ends b, so the selector succeeds without x and the sequence runs c at once.
    EXPECT_EQ(Read(), "-b+c-c");
    controller.Tick();
    EXPECT_EQ(Read(), "+a-a+b");
}

TEST_F(Ai, AFailureEndsASequenceAndAdvancesASelector) {
    const auto failure = std::make_shared<Failure>();
    EXPECT_EQ(Sequence(Composite::Children{failure, Leaf('x')}).Tick(), BehaviourStatus::Failed);
    EXPECT_EQ(Selector(Composite::Children{failure, failure}).Tick(), BehaviourStatus::Failed);
    EXPECT_EQ(Selector(Composite::Children{failure, Leaf('a')}).Tick(), BehaviourStatus::Succeeded);
    // Only a has written anything, which proves that the failure kept the sequence from reaching
    // x.
    EXPECT_EQ(Read(), "+a-a");
}

TEST_F(Ai, AMalformedTreeIsRefused) {
    using Builder = BehaviorBuilder<Diary>;
    const auto failed = Leaf('a');
    // Set by hand, so that ticking an action already marked as failed can be tried in the last
    // case.
    failed->curState = BehaviourStatus::Failed;
    // Each case is a callable, so that nothing is built before the matcher runs it and catches the
    // exception.
    const std::pair<Action, const char*> cases[] = {
        {[&] { Builder().StartSequence().Do(Do('a')).ToBehaviorNode(); }, "结构出错"},
        {[&] { Builder().Do(Do('a')); }, "结构出错"},
        {[] { Builder().EndSequence(); }, "结构出错"},
        {[] { Builder().StartSequence().EndSequence().ToBehaviorNode(); },
         "CompositeNode的子节点列表数量必须大于0"},
        {[] { Sequence{std::nullopt}; }, "CompositeNode的子节点列表不能为空"},
        {[] { Sequence(Composite::Children{nullptr}); }, "CompositeNode的子节点不能有任意元素为空"},
        {[&] { failed->Tick(); }, "错误的逻辑处理"},
    };
    for (const auto& [build, message] : cases)
        EXPECT_THAT(build, ThrowsMessage<std::exception>(StrEq(message)));
}

}  // namespace

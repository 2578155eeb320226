/*
 * Drives a state machine by hand and then through its scene module, checking which states are left
 * and entered and in what order. Three states write to one string of notes, so a single comparison
 * of that string covers both the events that fired and their sequence.
 */
#include "game/foundation/state_machine/state_machine_module.h"
#include "tests/harness/app_test.h"

using namespace Tamrion::FiniteStateMachine;
using namespace Tamrion::FiniteStateMachine::Triggers;

namespace {

class StateMachines : public AppTest {
protected:
    /// Notes "+name" when it is entered and "-name" when it is left.
    std::shared_ptr<State> Noting(const std::string& name) {
        auto state = std::make_shared<State>();
        state->onEnterEvent.Subscribe(state, [this, name] { notes += "+" + name; });
        state->onExitEvent.Subscribe(state, [this, name] { notes += "-" + name; });
        return state;
    }

    std::string notes;
    std::shared_ptr<State> a = Noting("a"), b = Noting("b"), c = Noting("c");
};

TEST_F(StateMachines, OneTriggerFiresTheFirstTransitionThatHolds) {
    StateMachine machine(a);
    machine.AddTransition<OnUpdate>(a, c, [] { return false; })
        .AddTransition(a, b, Always::always, [&] { notes += "!"; })
        .AddTransition(a, c)
        .AddTransition(b, b);
    // No transition waits for this trigger. Had it moved the machine, the notes below would
    // already hold a second step.
    machine.Trigger<OnFixedUpdate>();
    machine.Trigger<OnUpdate>();
    EXPECT_EQ(notes, "+a-a+b!");
    machine.Trigger<OnUpdate>();
    EXPECT_EQ(notes, "+a-a+b!-b+b");
}

TEST_F(StateMachines, AStateMayTriggerOrClearItsMachineWhileItIsEntered) {
    StateMachine machine(a);
    machine.AddTransition<OnUpdate>(a, b, Always::always, [&] { notes += "!"; })
        .AddTransition(b, c);
    b->onEnterEvent.Subscribe(b, [&] { machine.Trigger<OnUpdate>(); });
    c->onEnterEvent.Subscribe(c, [&] { machine.Clear(); });
    machine.Trigger<OnUpdate>();
    // The nested calls finish first: entering b moves on to c, whose entry clears the machine back
    // to a, and only then does the action of the first transition add its "!".
    EXPECT_EQ(notes, "+a-a+b-b+c-c+a!");
    EXPECT_EQ(machine.history().count(), 1);
}

TEST_F(StateMachines, HistoryKeepsTheTenLatestStates) {
    StateMachine machine(a);
    for (int i = 0; i < 12; i++) machine.SetState(b);
    machine.SetState(std::make_shared<ConcurrentState>(std::vector<StatePtr>{a, c}));
    EXPECT_EQ(machine.history().count(), 10);
    machine.GoToPreviousState();
    // The concurrent state enters a and c in list order and leaves them in the same order.
    EXPECT_THAT(notes, testing::EndsWith("-b+a+c-a-c+b"));
}

TEST_F(StateMachines, TheModuleFollowsOneFingerAndLetsGoAfterASuspension) {
    OpenScene("Foundation");
    const auto machine = std::make_shared<StateMachine>(a);
    machine->AddTransition<Triggers::OnTouchStart>(a, b);
    machine->AddTransition<Triggers::OnTouchUp>(b, a);
    SceneObject::Find("Dora")->Add<StateMachineModule>(machine);

    Drag({0.2f, 0.8f}, "Dora");
    EXPECT_EQ(notes, "+a");
    FingerDown("Dora", 1);
    RunFrames();
    // This second finger goes up while finger 1 is still down. If its release counted, the machine
    // would be back in a.
    Tap("Dora");
    EXPECT_EQ(machine->current(), b);

    SuspensionManager::Suspend();
    FingerUp(1);
    RunFrames();
    EXPECT_EQ(machine->current(), b);
    SuspensionManager::Unsuspend();
    // The release missed during the suspension is made up at once, with no frame run in between.
    EXPECT_EQ(machine->current(), a);
    EXPECT_EQ(machine->previousTrigger<TouchGestureTriggerBase>()->gesture.pickedObject,
              SceneObject::Find("Dora"));
}

}  // namespace

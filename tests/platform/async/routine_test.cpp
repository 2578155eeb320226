/*
 * Checks on which frame routines resume and what ends them. Routines append step or frame numbers
 * to a shared list while the tests run simulated frames, 60 to the second, and then stop, disable
 * or destroy the objects involved. The list is passed by value as a shared pointer, so a routine
 * can write to it whatever happens to its Actor.
 */
#include "platform/scene/behaviour.h"
#include "tests/harness/app_test.h"

using testing::ElementsAre;

namespace {

using Steps = std::shared_ptr<std::vector<int>>;

class Actor final : public Behaviour {
public:
    /// Counts a step each frame, and calls `atSecondStep` in the middle of the second.
    Routine Count(Steps steps, std::function<void()> atSecondStep = [] {}) {
        for (int step = 1;; ++step) {
            if (step == 2) atSecondStep();
            // Written after atSecondStep, which may have destroyed this Actor: the step relies on
            // the object's memory lasting until it next waits.
            last = step;
            steps->push_back(last);
            co_await NextFrame();
        }
    }

    int last = 0;
};

Routine Fail() {
    co_await NextFrame();
    throw Error("inner failure");
}

Routine Timed(Steps frames) {
    // The start frame is taken when the body first runs, not when the routine is created, so each
    // note is relative to that.
    const auto note = [&, start = Time::frameCount()] {
        frames->push_back(Time::frameCount() - start);
    };
    co_await Seconds(0);
    note();
    co_await EndOfFrame();
    note();
    co_await Seconds(1);
    note();
    Time::SetTimeScale(0);
    co_await RealSeconds(0.5f);
    note();
    try {
        co_await Fail();
    } catch (const Error&) {
        note();
    }
    // Game time stands still by now, so under real frames this wait never ends and the last note
    // is missing.
    co_await Seconds(0.1f);
    note();
}

class RoutineTest : public AppTest {
protected:
    Ref<Actor> NewActor() { return SceneObject::Create("Actor")->Add<Actor>(); }

    Steps steps = std::make_shared<std::vector<int>>();
};

TEST_F(RoutineTest, WaitsEndOnTheRightFrameAndGameTimeStandsStillAtScaleZero) {
    NewActor()->StartRoutine(Timed(steps));
    RunFor(5);
    // Seconds(0) still takes a frame, and the end of that frame is also 1. One second adds 60,
    // half a real second 30, and the wait inside Fail 1.
    EXPECT_THAT(*steps, ElementsAre(1, 1, 61, 91, 92));
}

TEST_F(RoutineTest, OneThatEndsItselfOrItsOwnerFinishesItsStepAndNoMore) {
    const std::vector<std::function<void(Ref<Actor>)>> endings{
        [](auto actor) { actor->StopAllRoutines(); },
        [](auto actor) { actor->sceneObject()->SetActive(false); },
        [](auto actor) { actor->sceneObject()->Destroy(); },
        [](auto actor) { actor->sceneObject()->DestroyNow(); },
        [](auto actor) { actor->DestroyComponentNow(); },
    };
    for (const auto& end : endings) {
        steps->clear();
        const auto actor = NewActor();
        // The first step runs at once, so an undisturbed Count would reach five in four frames.
        // The ending is called from inside step 2, which must still be recorded.
        const RoutineHandle handle = actor->StartRoutine(actor->Count(steps, [&] { end(actor); }));
        RunFrames(4);
        EXPECT_THAT(*steps, ElementsAre(1, 2));
        EXPECT_FALSE(handle.isRunning());
    }
}

TEST_F(RoutineTest, SurvivesDisablingAndTheEndOfAnotherObjectWhoseMemberItIs) {
    const auto runner = NewActor();
    const auto author = NewActor();
    // The routine belongs to the runner that started it, not to the author whose member it is, so
    // the author's destruction does not stop it.
    runner->StartRoutine(author->Count(steps));

    runner->SetEnabled(false);
    author->sceneObject()->DestroyNow();
    RunFrames(2);

    EXPECT_THAT(*steps, ElementsAre(1, 2, 3));
}

TEST_F(RoutineTest, FailuresAreLoggedAndAnInactiveObjectStartsNothing) {
    const auto actor = NewActor();
    actor->StartRoutine(Fail());
    RunFrames();
    actor->sceneObject()->SetActive(false);
    actor->StartRoutine(actor->Count(steps));

    ExpectError("inner failure");
    ExpectError("inactive object");
    EXPECT_TRUE(steps->empty());
}

TEST_F(RoutineTest, CanBeSteppedByHandThroughNestedRoutinesWithoutWaiting) {
    Routine routine = Timed(steps);
    while (routine.Step()) {
    }
    // No frame passes between the steps, so each note is 0. There are six because stepping by hand
    // also gets past the wait that scaled time would block.
    EXPECT_THAT(*steps, ElementsAre(0, 0, 0, 0, 0, 0));
}

TEST_F(RoutineTest, ADelayedCallOutlastsDeactivationButNotCancellingOrDestruction) {
    const auto asleep = NewActor();
    const auto gone = NewActor();
    const auto calledOff = NewActor();
    CallAfter(asleep, 0.5f, [&] { steps->push_back(1); });
    CallAfter(asleep, 0.5f, [&] { steps->push_back(2); }).Cancel();
    CallAfter(gone, 0.5f, [&] { steps->push_back(3); });
    CallAfterRealTime(calledOff, 0.5f, [&] { steps->push_back(4); });

    asleep->sceneObject()->SetActive(false);
    gone->sceneObject()->Destroy();
    // Reaches the call by its object, without the handle, and covers calls on real time too.
    CancelDelayedCalls(calledOff);
    RunFor(1);

    EXPECT_THAT(*steps, ElementsAre(1));
}

}  // namespace

/*
 * Drives one small state machine by a bool, by a trigger and by direct play. Its clips leave
 * traces that can be measured: one moves the body, the other counts crunches. Parameters set
 * between frames take effect as frames run, so the tests alternate setting and running.
 */
#include "platform/tween/animator.h"

#include "tests/harness/app_test.h"

namespace {

class AnimatorTest : public AppTest {
protected:
    AnimatorTest() {
        animator->AddState("Idle");
        animator->AddState("Held", [this](TweenSequence clip) {
            clip.Append(Tween::LocalMoveX(body, 1, 1).SetEase(Ease::Linear))
                .SetLoops(Tween::forever);
        });
        animator->AddState("Chew", [this](TweenSequence clip) {
            clip.AppendInterval(0.5f).InsertCallback(0.25f, [this] { ++crunches; });
        });
        // Without a "from" this holds in any state, even in "Chew" itself.
        animator->AddTransition({.to = "Chew", .when = "Eat"});
        animator->AddTransition({.from = "Chew", .to = "Idle", .atEnd = true});
        animator->AddTransition({.from = "Idle", .to = "Held", .when = "held"});
        animator->AddTransition({.from = "Held", .to = "Idle", .unless = "held"});
    }

    Ref<SceneObject> body = SceneObject::Create("Body");
    Ref<Animator> animator = body->Add<Animator>();
    int crunches = 0;
};

TEST_F(AnimatorTest, ABoolHoldsALoopingStateAtItsSpeed) {
    animator->SetBool("held", true);
    RunFrames();
    EXPECT_EQ(animator->stateLength(), 1);
    // One full loop and a quarter of the next, which starts again from 0.
    RunFor(1.25);
    animator->SetSpeed(0);
    RunFor(0.5);
    EXPECT_NEAR(body->localPosition().x, 0.25f, 1e-3);

    // Leaving the state at speed 0 must neither rewind the body nor move it on.
    animator->SetBool("held", false);
    RunFrames();
    animator->SetSpeed(1);
    RunFor(0.5);
    EXPECT_EQ(animator->state(), "Idle");
    EXPECT_NEAR(body->localPosition().x, 0.25f, 1e-3);
}

TEST_F(AnimatorTest, ATriggerPlaysAClipOnceWithItsEvents) {
    animator->SetTrigger("Eat");
    RunFor(0.4);
    // The first clip would be over at 0.5, so chewing at 0.8 shows that this second trigger
    // counted. Each run crunches once, 0.25 after its start.
    animator->SetTrigger("Eat");
    RunFor(0.4);
    EXPECT_EQ(animator->state(), "Chew");
    RunFor(2);
    EXPECT_EQ(animator->state(), "Idle");
    EXPECT_EQ(crunches, 2);
}

TEST_F(AnimatorTest, StopsWhileInactiveAndStartsAfresh) {
    animator->Play("Chew");
    body->SetActive(false);
    RunFor(1);
    body->SetActive(true);
    EXPECT_EQ(animator->state(), "Idle");
    EXPECT_EQ(crunches, 0);
    EXPECT_THROW(animator->AddTransition({.to = "Sleep"}), ArgumentError);
}

}  // namespace

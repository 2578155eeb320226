/*
 * Runs tweens on one box in simulated time and checks where the box is and which callbacks ran.
 * Slide makes an even movement, so that positions can be read off the clock, and Note adds a
 * letter to a shared string, whose order is the order of the callbacks. A tween starts by itself
 * once made; the handle serves to steer it and may be dropped. Later tests join tweens into
 * sequences, seek through them without running frames, and let callbacks interfere with the very
 * tweens that call them.
 */
#include "platform/tween/tween.h"

#include "platform/core/time.h"
#include "platform/scene/template.h"
#include "platform/text/world_text.h"
#include "platform/tween/tween_animation.h"
#include "tests/harness/app_test.h"

namespace {

class TweenTest : public AppTest {
protected:
    Tween Slide(float to, float seconds) const {
        return Tween::LocalMoveX(box, to, seconds).SetEase(Ease::Linear);
    }
    float x() const { return box->localPosition().x; }
    Tween::Callback Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    Ref<SceneObject> box = SceneObject::Create("Box");
    std::string notes;
};

constexpr float tolerance = 1e-3f;

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
    const Tween tween = Tween::LocalMoveX(box, 0.1f, 1).SetDelay(0.5f);
    tween.OnStart(Note('s')).OnComplete(Note('c')).OnKill(Note('k'));
    RunFor(0.25);
    // Moved during the delay, and the tween must set out from here. It drives x alone, so the 7
    // stays.
    box->SetLocalPosition(4.1f, 7);
    EXPECT_EQ(notes, "");

    RunFor(0.75);
    // Half of the time has passed, but the default ease is three quarters of the way: 4.1 - 0.75 *
    // 4 = 1.1. progress() goes by time.
    EXPECT_NEAR(x(), 1.1f, tolerance);
    EXPECT_NEAR(tween.progress(), 0.5f, tolerance);
    RunFor(0.5);
    // Compared exactly: the end is the given value, not a sum of steps.
    EXPECT_EQ(box->localPosition(), Vec3(0.1f, 7, 0));
    EXPECT_EQ(notes, "sck");
    EXPECT_FALSE(tween.isActive());
}

TEST_F(TweenTest, FromShowsAtOnceAndRelativeAdds) {
    // The start of 2 shows even before the delay is over, and the relative end is 2 + 3.
    Slide(3, 1).From(2).SetRelative().SetDelay(1);
    EXPECT_EQ(x(), 2);
    RunFor(2);
    EXPECT_EQ(x(), 5);
}

TEST_F(TweenTest, TheLaterOfTwoWinsAndNoTimeTakesOneFrame) {
    Slide(10, 1);
    // A tween without duration ends after one frame even if told to loop forever. It was made
    // later, so its value stands in that frame; then the first one goes on.
    Slide(-1, 0).SetLoops(Tween::forever).OnComplete(Note('c'));
    RunFrames();
    EXPECT_EQ(x(), -1);
    EXPECT_EQ(notes, "c");
    RunFor(1);
    EXPECT_EQ(x(), 10);
}

TEST_F(TweenTest, LoopsSeeksPausesAndRestarts) {
    const Tween tween = Slide(4, 1).SetLoops(2, Tween::Loop::Yoyo).SetReusable().OnLoop(Note('l'));
    tween.Seek(0.75f);
    EXPECT_EQ(x(), 3);
    // From 0.75 to 1.5: the second loop is halfway back from 4. The callback runs at the turn and
    // again at the end.
    RunFor(0.75);
    EXPECT_NEAR(x(), 2, tolerance);

    Tween::PauseAll(box);
    RunFor(1);
    EXPECT_NEAR(x(), 2, tolerance);
    Tween::PlayAll(box);
    RunFor(1);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(notes, "ll");

    // A restart uses the start that was read the first time, so this position is ignored: a
    // quarter of the way from 0 to 4 is 1.
    box->SetLocalPosition(9, 0);
    tween.Restart();
    RunFor(0.25);
    EXPECT_NEAR(x(), 1, tolerance);

    tween.Kill();
    // A killed tween stays dead, and calls on its handle do nothing.
    tween.Play().Restart();
    RunFor(0.25);
    EXPECT_NEAR(x(), 1, tolerance);
}

TEST_F(TweenTest, FollowsGameTimeOrRealTimeAndItsOwnScale) {
    Time::SetTimeScale(0.5f);
    // Both scales multiply: one second becomes 0.5 * 0.5 = 0.25. The tween in real time ignores
    // the game's scale and covers half of its two seconds.
    Slide(1, 1).SetTimeScale(0.5f);
    Tween::LocalMoveY(box, 1, 2).SetEase(Ease::Linear).SetRealTime();
    RunFor(1);
    EXPECT_NEAR(x(), 0.25f, tolerance);
    EXPECT_NEAR(box->localPosition().y, 0.5f, tolerance);
}

TEST_F(TweenTest, IsFoundByTargetOrId) {
    const Ref<WorldText> text = box->Add<WorldText>("a");
    // Its target is the text and not the box, so what is asked of the box passes it by.
    const Tween fade = Tween::Fade(text, 0, 1).OnComplete(Note('f'));
    const Tween endless = Tween::LocalMoveY(box, 1, 1).SetLoops(Tween::forever).SetId("bob");
    Slide(5, 1).SetDelay(3).OnComplete(Note('m'));

    // A null target matches no tween rather than all of them.
    Tween::KillAll(Ref<SceneObject>());
    Tween::KillAll("");
    // Completes the slide in spite of its delay, and leaves the endless one running, as that has
    // no end to go to.
    Tween::CompleteAll(box);
    EXPECT_EQ(x(), 5);
    EXPECT_TRUE(endless.isPlaying() && fade.isPlaying());

    Tween::KillAll("bob");
    EXPECT_FALSE(Tween::IsAnyPlaying(box));
    // The fade reaches its end value but its "f" is not noted.
    Tween::CompleteAll(TweenFilter::Every(), Tween::Callbacks::Skip);
    EXPECT_EQ(text->alpha(), 0);
    EXPECT_EQ(notes, "m");
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetButOutlastsDeactivation) {
    const Tween tween = Slide(2, 2).OnComplete(Note('c')).OnKill(Note('k'));
    // The tween keeps running while its target is inactive, and is halfway after one second.
    box->SetActive(false);
    RunFor(1);
    EXPECT_NEAR(x(), 1, tolerance);
    box->Destroy();
    RunFor(2);
    EXPECT_FALSE(tween.isActive());
    // A tween made for a destroyed target is dead from the start, and the calls chained to it do
    // no harm.
    EXPECT_FALSE(Slide(1, 1).From(0).isActive());
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, CallbacksMayCompleteRestartKillOrDestroy) {
    Tween tween = Slide(1, 1).OnComplete(Note('a'));
    // Completes the tween from within its own update; it must still report its end just once.
    tween.OnUpdate([] { Tween::CompleteAll(TweenFilter::Every()); });
    RunFrames(2);
    EXPECT_EQ(notes, "a");

    // The callback captures the variable by reference, so it restarts the tween assigned here. The
    // first "b" makes "ab" and restarts it; the second makes "abb" and does not.
    tween = Slide(2, 0.5f).OnComplete([&] {
        notes += 'b';
        if (notes == "ab") tween.Restart();
    });
    RunFor(2);
    EXPECT_EQ(notes, "abb");

    // The first callback kills the sequence it belongs to, so the next one must not run.
    Tween::Sequence(box).AppendCallback([&] { Tween::KillAll(box); }).AppendCallback(Note('x'));
    RunFrames();
    // Here a part destroys the target in the middle of a frame. Neither the rest of the sequence
    // nor the separate slide after it may call back.
    Tween::Sequence(box)
        .Append(Slide(0, 0).OnComplete([&] { box->DestroyNow(); }))
        .AppendCallback(Note('y'));
    Slide(1, 0).OnComplete(Note('z'));
    RunFrames();
    EXPECT_EQ(notes, "abb");
}

TEST_F(TweenTest, AFailingSetterEndsItsTweenAndAFailingCallbackDoesNot) {
    ExpectError("setter");
    ExpectError("callback");
    // The error of a setter is reported and ends the tween, whereas that of the callback below is
    // reported and the slide still arrives.
    const Tween broken = Tween::Between(box, 0.f, 1, 1, [](float) { throw Error("setter"); });
    Slide(1, 0.1f).OnStart([] { throw Error("callback"); });
    RunFor(0.2);
    EXPECT_FALSE(broken.isActive());
    EXPECT_EQ(x(), 1);
}

TEST_F(TweenTest, CanBeAwaited) {
    // The box is a parameter and not a capture: a coroutine keeps its parameters in its own frame,
    // but captures live in the lambda.
    const auto slide = [](Ref<SceneObject> box) -> Task<float> {
        co_await Tween::LocalMoveX(box, 3, 1);
        co_return box->localPosition().x;
    };
    EXPECT_EQ(Await(slide(box)), 3);
}

TEST_F(TweenTest, SequencePlaysItsPartsInOrderInEveryLoop) {
    const Ref<SceneObject> doomed = SceneObject::Create("Doomed");
    // One loop lasts 3 seconds: the slide to 2 until 1, the pause until 1.5, where "b" is noted,
    // then the inner sequence with its delay until 2 and its slide to 4 until 3. The joined scale
    // runs beside the first slide and adds no time.
    const Tween sequence = Tween::Sequence(box)
                               .Append(Slide(2, 1).OnComplete(Note('a')))
                               .Join(Tween::Scale(doomed, 2, 0.5f).OnComplete(Note('x')))
                               .AppendInterval(0.5f)
                               .AppendCallback(Note('b'))
                               .Append(Tween::Sequence(box).Append(Slide(4, 1).SetDelay(0.5f)))
                               .InsertCallback(0, Note('0'))
                               .SetLoops(3)
                               .OnComplete(Note('!'));
    // The joined part loses its target before it ran, so "x" is never noted, but the sequence goes
    // on.
    doomed->DestroyNow();
    EXPECT_EQ(sequence.duration(), 3);
    RunFor(2.5);
    EXPECT_NEAR(x(), 3, tolerance);
    // At 3.5 the second loop is half a second in, and its first slide starts from 0 again.
    RunFor(1);
    EXPECT_NEAR(x(), 1, tolerance);
    EXPECT_EQ(notes, "0ab0");

    // Completing runs the callbacks of all loops still to come: "ab" of the second, "0ab" of the
    // third, then the end.
    sequence.Complete();
    EXPECT_EQ(x(), 4);
    EXPECT_EQ(notes, "0ab0ab0ab!");
}

TEST_F(TweenTest, SequenceRetracesItsStepsInAYoyo) {
    Tween::Sequence(box)
        .AppendCallback(Note('a'))
        .Append(Slide(2, 1))
        .AppendCallback(Note('b'))
        .Append(Slide(6, 1))
        .SetLoops(Tween::forever, Tween::Loop::Yoyo);
    RunFor(0.5);
    // The times are 1.5, 2.5, 3.5, 4.5 and 5.5 in loops of 2 seconds. At 2.5 it is on its way back
    // and passes the place of 1.5 again.
    for (const float expected : {4.f, 4.f, 1.f, 1.f, 4.f}) {
        RunFor(1);
        EXPECT_NEAR(x(), expected, tolerance);
    }
    // Callbacks stay silent on the way back, or this would begin with "abba".
    EXPECT_EQ(notes, "abab");
}

TEST_F(TweenTest, SequenceWithAnEndlessPartNeverEnds) {
    const Tween sequence =
        Tween::Sequence(box).AppendInterval(1).Append(Slide(1, 1).SetLoops(Tween::forever));
    // There is no end to jump to, so this changes nothing: after the pause of 1 second come two
    // loops and a quarter.
    sequence.Complete();
    RunFor(3.25);
    EXPECT_NEAR(x(), 0.25f, tolerance);
    EXPECT_TRUE(sequence.isPlaying());
}

TEST_F(TweenTest, TurnsTheShortestWayUnlessToldOtherwise) {
    using enum Tween::Turn;
    // The first two starts lie a hair to one side of a half turn, which decides the direction.
    // From 350 to 30 the shortest way is 40 up, past 0; beyond 360 the plain difference of -320 is
    // used, halfway at 190.
    const struct {
        float from, to;
        Tween::Turn turn;
        float halfway;
    } cases[] = {{0.0001f, 180, Shortest, 90},
                 {359.9999f, -180, Shortest, 270},
                 {350, 30, Shortest, 10},
                 {350, 30, Beyond360, 190},
                 {0, 500, Beyond360, 250}};
    for (const auto& [from, to, turn, halfway] : cases) {
        box->SetLocalEulerAngles({0, from, 0});
        Tween::LocalRotate(box, {0, to, 0}, 1, turn).SetEase(Ease::Linear).Seek(0.5f).Kill();
        EXPECT_NEAR(box->localEulerAngles().y, halfway, 0.01) << from << " to " << to;
    }
    box->SetLocalEulerAngles({0, 0, 10});
    // A relative full turn is not shortened to nothing: 10 + 180.
    Tween::Rotate(box, 360, 1).SetRelative().SetEase(Ease::Linear).Seek(0.5f);
    EXPECT_NEAR(box->angle(), 190, 0.01);
}

TEST_F(TweenTest, PunchesShakesAndSpiralsStrayAndComeHome) {
    const Vec3 home(5, 6, 7);
    // Steps through the tween in thousandths and gathers how far the box strays from home;
    // completing it must bring the box back exactly.
    const auto reachOf = [&](const Tween& tween) {
        box->SetLocalPosition(home);
        Rect reach;
        for (float time = 0; time < 1; time += 0.001f) {
            tween.Seek(time);
            reach = reach.Including(Vec2(box->localPosition() - home));
        }
        tween.Complete();
        EXPECT_EQ(box->localPosition(), home);
        return reach;
    };

    // With elasticity it swings back past home, by a little less than half of the punch. With a
    // vibrato of 1 it does not pass home at all.
    const Rect punch = reachOf(Tween::PunchPosition(box, {2, 0, 0}, 1, {.elasticity = 0.5f}));
    EXPECT_NEAR(punch.max.x, 2, 0.01);
    EXPECT_NEAR(punch.min.x, -0.9f, 0.01);
    EXPECT_EQ(reachOf(Tween::PunchPosition(box, {2, 0, 0}, 1, {.vibrato = 1})).min.x, 0);

    // Shaken along x alone, within its strength; the width shows that it moved at all.
    const Rect shake = reachOf(Tween::ShakePosition(box, {1, 0, 0}, 1, {.vibrato = 30}));
    EXPECT_TRUE(shake.min.x >= -1 && shake.max.x <= 1 && shake.width() > 1);
    EXPECT_EQ(shake.height(), 0);

    EXPECT_NEAR(reachOf(Tween::Spiral(box, 3, 2, 1)).max.x, 3, 0.05);
}

TEST_F(TweenTest, JumpsInArcs) {
    // Two jumps of height 3 share the way: a quarter in is the top of the first, half is the
    // landing between them.
    const Tween jump = Tween::Jump(box, {8, 0, 0}, 3, 2, 1).SetEase(Ease::Linear);
    jump.Seek(0.25f);
    EXPECT_EQ(box->position(), Vec3(2, 3, 0));
    jump.Seek(0.5f);
    EXPECT_EQ(box->position(), Vec3(4, 0, 0));
    jump.Complete();
    EXPECT_EQ(box->position(), Vec3(8, 0, 0));
}

TEST_F(TweenTest, FollowsPathsAtAnEvenSpeed) {
    // The path begins at the box and is 1 + 3 = 4 long, so it covers one unit a second. At 2 the
    // box is one unit up the second leg, facing along it.
    const Tween line = Tween::Path(box, {{1, 0, 0}, {1, 3, 0}}, 4,
                                   {.shape = PathOptions::Shape::Linear, .lookAhead = 0.01f});
    line.SetEase(Ease::Linear).Seek(2).Kill();
    EXPECT_NEAR(glm::distance(box->position(), {1, 1, 0}), 0, tolerance);
    EXPECT_NEAR(box->angle(), 90, tolerance);

    box->SetPosition(1, 0);
    // The box's own place is the first of four points on a unit circle, so each quarter takes one
    // second.
    const Tween ring = Tween::Path(box, {{0, 1, 0}, {-1, 0, 0}, {0, -1, 0}}, 4, {.closed = true});
    ring.SetEase(Ease::Linear).SetLoops(Tween::forever);
    for (float time = 0; time < 8; time += 0.5f) {
        ring.Seek(time);
        // The angle starts over after a full turn while the time runs for two, so the difference
        // is taken round the circle.
        EXPECT_NEAR(Math::DeltaAngle(Math::AngleOf(box->position2D()), time * 90), 0, 0.1);
        // Straight legs between the points would come as near as 0.71 to the centre.
        EXPECT_GT(glm::length(box->position()), 0.85f);
    }

    ring.Kill();
    const Vec3 here = box->position();
    // A path without length: the box must stay, not be divided into nowhere.
    Tween::Path(box, {here}, 1, {.closed = true, .lookAhead = 0.1f}).Seek(0.5f);
    EXPECT_EQ(box->position(), here);
}

TEST_F(TweenTest, AnAnimationPausesAndItsCopyMovesItself) {
    // The function gets the object it is to move, so a copy calls it with itself instead of
    // sharing the original's tween.
    const auto animation = box->Add<TweenAnimation>(
        [](Ref<SceneObject> self) { return Tween::LocalMoveX(self, 4, 1).SetEase(Ease::Linear); });
    const Ref<SceneObject> copy = Clone(box);
    RunFor(0.25);
    animation->Pause();
    RunFor(1);
    EXPECT_EQ(copy->localPosition().x, 4);
    // Goes on from the pause: two quarters of the way to 4.
    animation->Play();
    RunFor(0.25);
    EXPECT_NEAR(x(), 2, tolerance);
}

}  // namespace

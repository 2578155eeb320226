/*
 * Follows Verozeros into the straw at the end of a level, and letters through the zones that push
 * them. The GoalTest cases send Verozeros in too early, in turn or by hand, and watch stripe
 * colours, events and the end of the level. The later cases need no level: they build a zone or a
 * few bodies by hand and step the physics, to see when pushing stops and when a body may sleep.
 */
#include "game/level/goal/goal.h"

#include "game/flow/ui_manager.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/layers.h"
#include "game/foundation/verozero_helper.h"
#include "game/level/environment/custom_force_effector.h"
#include "game/level/goal/straw.h"
#include "game/level/progress/score_manager.h"
#include "game/level/words/held_letters.h"
#include "game/level/words/word.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/resources.h"
#include "tests/game/level/level_test.h"
#include "tests/harness/child.h"

using Tamrion::Helpers::EventHelper;

class GoalTest : public LevelTest {
protected:
    // Carry comes first, because it makes this Verozero the current one and brings the camera to
    // the straw before the finger goes down. The lead ends when the picture's object is switched
    // off, which is the sign that the straw has taken it. ASSERT_TRUE needs a function that
    // returns void, and its failure ends this helper, not the calling test.
    void LeadIntoStraw(const Ref<Verozero>& verozero) {
        const Vec2 mouth = Goal::instance->mouth->position2D();
        Carry(verozero, mouth + Vec2(-4, 0.5f));
        ASSERT_TRUE(Lead(
            verozero, [&] { return mouth; },
            [&] { return !verozero->picture->sceneObject()->activeInHierarchy(); }));
    }

    static std::string StripeColor(int index) {
        return Goal::instance->Get<Straw>()->stripes[index]->color().ToHex();
    }
    static std::string ColorOf(const char* key) {
        return VerozeroHelper::GetColorByVerozeroKey(key).ToHex();
    }
};

TEST_F(GoalTest, WhoeverComesTooEarlyPopsOutAtTheStartAndIsShownItsVowels) {
    Play({"dog", "cat"});
    LeadIntoStraw(Who("o"));
    RunFor(0.4);
    EXPECT_FALSE(Who("o")->IsVisible());
    EXPECT_EQ(At(Who("o")), At(StartLocation::instance));
    // It pops out once the view has come back to the start with it.
    ASSERT_TRUE(RunUntil([] { return Who("o")->IsVisible(); }, 2.5));

    RunFor(0.8);
    EXPECT_FALSE(WordReading("dog")->hasColorBoxes());
    // Clearing here ties the sound to the next 0.3 seconds: sound and colour boxes must both come
    // between 0.8 and 1.1 seconds after it has popped out.
    AudioOutput::ClearHistory();
    RunFor(0.3);
    EXPECT_FALSE(AudioOutput::history().empty());
    EXPECT_TRUE(WordReading("dog")->hasColorBoxes());
    EXPECT_FALSE(WordReading("cat")->hasColorBoxes());
}

TEST_F(GoalTest, AfterTheLastKeywordEverybodyLeavesAndTheLevelEndsOnce) {
    Object listener;
    // One entry for each time the event is raised, so comparing the whole list also shows that the
    // level did not end twice.
    std::vector<bool> endings;
    EventHelper::onLevelCompleted.Subscribe(
        &listener, [&](auto&, World, float, bool fully, bool) { endings.push_back(fully); });

    Play({"dog", "cat"});
    Eat("dog", Who("o"));
    RunFor(0.4);
    EXPECT_NE(StripeColor(0), ColorOf("o"));
    // Serve lays the next word on the same spot, at x = 50. Moved to x = 9, the first eater is 41
    // units away and cannot touch "cat" before its own Verozero does.
    Carry(Who("o"), {9, -20});
    Eat("cat", Who("a"));
    RunFor(0.35);
    EXPECT_EQ(StripeColor(0), ColorOf("o"));
    EXPECT_EQ(StripeColor(1), ColorOf("a"));

    LeadIntoStraw(Who("a"));
    RunFor(2);
    // With one of the two gone the level must go on, and the view must show the one that is left.
    EXPECT_TRUE(Who("o")->IsVisibleOnScreen());
    EXPECT_TRUE(endings.empty());
    LeadIntoStraw(Who("o"));
    RunFor(4);
    EXPECT_THAT(endings, testing::ElementsAre(false));
    EXPECT_EQ(UIManager::Instance->currentLocation, Location::MissionCompleteScreen);
}

TEST_F(GoalTest, ZevoLeavesWholeAndOnceWhenHisLegsGoInFirst) {
    StartChild(Language::Norwegian);
    Play({"ny", "ko"});
    Object listener;
    int exits = 0;
    VerozeroPool::On_VerozeroEnterGoal.Subscribe(&listener, [&] { exits++; });
    // Tells the goal directly that "y" has what it needs, so nothing has to be eaten first. The
    // stripe is read with no frame between, so it must change within this call. "ko" stays
    // uneaten, which is why the level must not have ended below.
    Goal::instance->NotifyAllVowelsAcquired("y");
    EXPECT_EQ(StripeColor(0), ColorOf("y"));

    Who("y")->sceneObject()->SetPosition(Goal::instance->mouth->position2D() + Vec2(0.6f, 3));
    RunFor(3);
    EXPECT_FALSE(Who("y")->sceneObject()->activeSelf());
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(Goal::instance->levelHasEnded);
}

TEST_F(GoalTest, AVowelOrAVerozeroThatTheLevelLacksIsLoggedAndPlayGoesOn) {
    Play({"dog", "cat"});
    // A vowel of another language, as a save made in it may bring.
    ExpectError("No vowel of this language");
    ScoreManager::instance->AddPoints("ø");

    // Somebody leaves, and nobody is left who may follow.
    const auto pool = VerozeroPool::instance;
    // Both are put into the goal by hand, so that HandOverFrom finds no one to hand over to. The
    // error has to be expected before the call that logs it.
    pool->AddVerozeroToGoal(Who("a"));
    pool->AddVerozeroToGoal(Who("o"));
    ExpectError("Nobody is left");
    Goal::instance->HandOverFrom(Who("o"));
    RunFor(1);
    EXPECT_FALSE(Goal::instance->levelHasEnded);
}

TEST_F(GoalTest, TheStrawBlowsALetterOutOfItsMouth) {
    Play({"dog"});
    const auto letter = WordManager::instance->vowelsInScene().front();
    const Vec2 mouth = Goal::instance->mouth->position2D();
    letter->sceneObject()->SetPosition(mouth);
    RunFor(3);
    // Blown to the left, the letter must end between 2.5 and 9.5 units from the mouth.
    EXPECT_THAT(mouth.x - At(letter).x, testing::FloatNear(6, 3.5f));
}

TEST_F(GoalTest, LettersThatTheStrawCannotBlowAwayComeToRestUntilAVerozeroComes) {
    Play({"dog"});
    const Vec2 mouth = Goal::instance->mouth->position2D();
    const auto wall = SceneObject::Create("Wall");
    wall->SetLayer(Layers::GROUND_LAYER);
    wall->SetPosition(mouth + Vec2(-2.5f, 1));
    wall->Add<BoxCollider>(Vec2(0.5f, 6));
    std::vector<Ref<Body>> letters;
    for (int i = 0; i < 6; ++i) {
        // Three columns and two rows, as i / 3 is whole-number division: i = 4 gives -0.4 - 0.7 =
        // -1.1 across and 0.8 up. The last column, at -1.8, is still on the mouth's side of the
        // wall, whose near face is at -2.5 + 0.25 = -2.25.
        const Vec2 place = mouth + Vec2(-0.4f - 0.7f * static_cast<float>(i % 3), 0.8f * (i / 3));
        const auto letter =
            Resources::LoadTemplate(Word::templatePath).Instantiate({place, 0}, 0)->Get<Word>();
        letter->SetText("b");
        letters.push_back(letter->rigidbody2D());
    }
    const auto asleep = [&] {
        return std::ranges::all_of(letters,
                                   [](const Ref<Body>& body) { return body->isSleeping(); });
    };
    EXPECT_TRUE(RunUntil(asleep, 10));
    for (const auto& letter : letters) EXPECT_GT(At(letter).x, mouth.x - 2.5f);

    // It is set down on the far side of the wall from the letters, and they must be awake again
    // once Carry's 2 seconds have passed.
    Carry(Who("o"), mouth + Vec2(-6, 1));
    EXPECT_FALSE(asleep());
}

namespace {

using HeldLettersTest = AppTest;

TEST_F(HeldLettersTest, ALetterPushedOutOfTheZoneThatFallsStraightBackIsLetBeAsSoonAsOneThatStays) {
    HeldLetters held(1.5f);
    const Vec2 way{-1, 0};
    struct Visitor {
        Ref<Body> body;
        int stepsIn, stepsOut;
    };
    std::vector<Visitor> visitors;
    // Thrown back out by what it is pushed against, and back within a fifth of a second; and one
    // that is away for a second and a half between its visits.
    for (const auto [stepsIn, stepsOut] : {std::pair{3, 12}, {60, 90}}) {
        const auto letter = SceneObject::Create("Letter");
        letter->Add<BoxCollider>();
        const auto body = letter->Add<Body>();
        body->SetGravityScale(0);
        visitors.push_back({body, stepsIn, stepsOut});
    }
    // Keeps the last answer given while the letter was in the zone. In about 240 steps the first
    // letter makes 16 visits of 3 steps, 48 in all, and must end up let be. The second makes two
    // visits of 60, 120 in all, and must still be pushed: time inside is not simply added up,
    // since a long absence starts it afresh and a short one does not.
    std::vector<bool> pushed(visitors.size(), true);
    const int steps = static_cast<int>(4 / Time::fixedDeltaTime);
    for (int step = 0; step < steps; ++step) {
        held.Step();
        for (std::size_t i = 0; i < visitors.size(); ++i) {
            const Visitor& visitor = visitors[i];
            const int cycle = step % (visitor.stepsIn + visitor.stepsOut);
            const auto box = visitor.body->Get<Collider>();
            if (cycle == visitor.stepsIn) held.Exit(*box);
            if (cycle >= visitor.stepsIn) continue;
            // Never held: it goes the way it is pushed, fast.
            visitor.body->SetVelocity(3.f * way);
            pushed[i] = held.ShouldPush(*box, *visitor.body, way);
        }
        // The frame is as long as one physics step, so a turn of the loop and a step keep pace and
        // the visits can be counted in steps.
        RunFrames(1, Time::fixedDeltaTime);
    }
    EXPECT_FALSE(pushed[0]);
    EXPECT_TRUE(pushed[1]);
}

using ForceZoneTest = AppTest;

TEST_F(ForceZoneTest, WhatComesToRestUnderAPushSleepsTillThePushChanges) {
    const auto zone = SceneObject::Create("Zone");
    zone->SetLocalAngle(90);  // Up.
    zone->Add<BoxCollider>(Vec2(6))->SetTrigger(true);
    const auto push = zone->Add<CustomForceEffector>();
    push->whatIsEffected = LayerMask::Of(Layers::WORD);
    push->force = 600;
    const auto ceiling = SceneObject::Create("Ceiling");
    // The underside is at 2.5 - 0.5 = 2, inside the zone, which reaches up to 3. A letter one unit
    // high pressed against it has its middle at 1.5, hence the 1.4 below.
    ceiling->SetPosition(Vec2(0, 2.5f));
    ceiling->Add<BoxCollider>(Vec2(6, 1));
    const auto letter = SceneObject::Create("Letter");
    letter->SetLayer(Layers::WORD);
    letter->Add<BoxCollider>();
    const auto body = letter->Add<Body>();

    // Pressed against the ceiling, it lies still, and so falls asleep; pushed at every step, it
    // would wake at every step.
    ASSERT_TRUE(RunUntil([&] { return body->isSleeping(); }, 5));
    // Counts sleeping frames one by one, as a single look at the end would miss a body that wakes
    // and dozes off again.
    int asleep = 0;
    for (int frame = 0; frame < 100; ++frame) {
        RunFrames();
        asleep += body->isSleeping();
    }
    EXPECT_EQ(asleep, 100);
    EXPECT_GT(letter->position2D().y, 1.4f);

    // The push turned round is felt at once.
    push->force = -600;
    RunFor(1);
    EXPECT_LT(letter->position2D().y, 0);
}

}  // namespace

/*
 * Plays the padlock by touch and checks its waking, breaking keys, timing, scoring and layout, and
 * also its task creator directly. OpenPadlock starts a new child, opens a padlock and fills the
 * gate and padlock fields, which Keyhole and CarryKeyTo depend on, so it has to come first. The
 * outcome is then read from the child's curriculum through result(), which gives the latest
 * padlock.
 */
#include "family/shell/core/family_installer.h"
#include "family/shell/family_manager.h"
#include "family/shell/services/event_manager.h"
#include "game/foundation/event_helper.h"
#include "game/locks/lock_manager.h"
#include "game/locks/padlock/plate_lock.h"
#include "game/locks/padlock/plate_lock_key.h"
#include "game/locks/padlock/plate_lock_keyhole.h"
#include "game/locks/padlock/plate_lock_screen.h"
#include "platform/render/screen.h"
#include "platform/scene/template.h"
#include "platform/text/unicode.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/ui.h"
#include "tests/game/locks/locks_test.h"
#include "tests/harness/robot/lock_moves.h"

namespace {

class PadlockTest : public LocksTest {
public:
    // Size and points must be set before the lock opens, as the points decide how many keyholes it
    // gets. The score of a new child is -1, so 45 points make it 44.
    void OpenPadlock(int points = 0, std::optional<Vec2> screen = {}) {
        StartLocks();
        if (screen) Screen::Resize(static_cast<int>(screen->x), static_cast<int>(screen->y));
        curriculum().plateLockProgression.AddScore(points);
        gate = OpenLock(TestType::PlateLock);
        RunFor(1);
        padlock = SceneObject::FindAny<PlateLock>();
    }

    // What is found is used without a check, so such a keyhole must exist. A padlock with a single
    // keyhole has no wrong one.
    Ref<PlateLockKeyhole> Keyhole(bool right) const {
        return *std::ranges::find(padlock->keyholes(), right,
                                  [](const auto& keyhole) { return keyhole->isCorrectAnswer; });
    }

    // Leaves the finger down with the key at the keyhole, so that the caller decides when to let
    // go.
    void CarryKeyTo(const Ref<PlateLockKeyhole>& keyhole) {
        CarryKey(*this, padlock->key->sceneObject(), padlock->key->tip, keyhole->sceneObject());
    }

    // Needs at least one padlock on record, and changes its meaning as soon as another one is
    // opened.
    static const PlateLockResult& result() { return *curriculum().plateLockResults.back(); }

    Ref<Gate> gate;
    Ref<PlateLock> padlock;
};

TEST_F(PadlockTest, TheFirstOneWakesSpeaksAndOpens) {
    OpenPadlock();
    ASSERT_EQ(padlock->keyholes().size(), 1u);
    EXPECT_FALSE(padlock->isAwake());
    EXPECT_TRUE(Target::Find("PADLOCK_KEY/Tap Hint"));

    Tap("PADLOCK_KEY");
    EXPECT_TRUE(padlock->isAwake());
    EXPECT_TRUE(Heard(padlock->correctAnswer));
    RunFor(1.5);

    Drag("PADLOCK_KEY", Target::AtScreenPoint(Keyhole(true)->sceneObject()->position2D()));
    RunFor(0.6);
    EXPECT_FLOAT_EQ(padlock->bolt->localPosition().y, 210);
    EXPECT_TRUE(Logged("Tring to update platelock with id: " + result().id));
    Tap("Back Button");
    // The 0.6 seconds that have already run are added, so the sum is the time since the key was
    // let go. The tap on the back button in between must neither cancel nor shorten the opening.
    EXPECT_NEAR(0.6 + TimeUntil([&] { return gate->isOpen; }), 3, 0.15);
    EXPECT_FALSE(padlock);
    EXPECT_EQ(result().attempts, 1);
    // The score started at -1, and a first try is worth one point.
    EXPECT_EQ(curriculum().plateLockProgression.score(), 0);
}

TEST_F(PadlockTest, AWrongKeyholeBreaksTheKeyAndIsBlanked) {
    OpenPadlock(45);
    const auto wrong = Keyhole(false);
    CarryKeyTo(wrong);
    // The answer is ignored on purpose. The call empties the history, so that the next one proves
    // the word was said again because the key broke.
    Heard(padlock->correctAnswer);
    FingerUp();
    RunFrames();
    EXPECT_TRUE(Heard(padlock->correctAnswer));
    EXPECT_TRUE(Target::Find("rightpart"));
    // The broken key takes about 1.55 seconds to be replaced, and only then can it be carried
    // again.
    EXPECT_NEAR(TimeUntil([&] { return padlock->key->isActiveAndEnabled(); }), 1.55, 0.06);
    EXPECT_FALSE(wrong->text->isEnabled());

    CarryKeyTo(wrong);
    RunFor(0.3);
    FingerUp();
    RunFor(1.5);
    EXPECT_EQ(result().attempts, 1) << "A blank keyhole takes no key";
    EXPECT_FALSE(result().solved);

    ASSERT_TRUE(AnswerPadlock(*this));
    EXPECT_TRUE(result().solved);
    EXPECT_EQ(result().attempts, 2);
    // 45 points on top of the initial -1 make 44, and solving it at the second attempt costs one,
    // which leaves 43. The count of padlocks answered in a row falls to 0 as well.
    EXPECT_EQ(curriculum().plateLockProgression.score(), 43);
    EXPECT_EQ(curriculum().plateLockProgress.padlocksAnsweredCorrectly, 0);
}

TEST_F(PadlockTest, AKeyholeThatWasOnlyJustLeftStillCounts) {
    // The time for which a keyhole still counts after the key has left it lies between 0.2 and 0.3
    // seconds. Within it, letting go is an attempt at a right or a wrong keyhole alike; after it,
    // it is none.
    const struct {
        bool right;
        double secondsOutside;
        int attempts;
    } cases[] = {{true, 0.3, 0}, {true, 0.2, 1}, {false, 0.2, 1}};
    for (const auto& [right, secondsOutside, attempts] : cases) {
        OpenPadlock(10);
        CarryKeyTo(Keyhole(right));
        FingerMove({0.95f, 0.9f});
        RunFor(secondsOutside);
        FingerUp();
        RunFrames();
        EXPECT_EQ(result().attempts, attempts);
        EXPECT_EQ(result().solved, right && attempts > 0);
    }
}

TEST_F(PadlockTest, The58thStraightFirstTryCracksTheReadingCodeOnce) {
    StartLocks();
    // The family manager must be in place before the first padlock is solved, as the milestone is
    // looked for among its unsent events.
    Assemble([] {
        const auto family = SceneObject::Create("Family");
        family->Add<Zevrin::Family::Testing::ZevrinFamilyInstaller>();
        family->Add<ZevrinFamilyManager>();
    });
    Object listener;
    std::vector<int> crackedAt;
    // Notes the count of correct padlocks at each event, so the list shows both how often the
    // event came and when.
    Tamrion::Helpers::EventHelper::onCrackedTheReadingCode.Subscribe(&listener, [&] {
        crackedAt.push_back(curriculum().plateLockProgress.padlocksAnsweredCorrectly);
    });
    // Goes two padlocks beyond the 58th, so that a repeated event would be seen.
    for (int i = 0; i < 60; i++) {
        const auto next = OpenLock(TestType::PlateLock);
        RunFor(0.4);
        ASSERT_TRUE(AnswerPadlock(*this));
        ASSERT_TRUE(RunUntil([&] { return next->isOpen; }));
    }
    EXPECT_TRUE(curriculum().hasCrackedTheReadingCode);
    const auto& milestones = ZevrinFamilyManager::Instance->ZevrinEventManager->UnsentEvents();
    ASSERT_EQ(milestones.size(), 1u);
    EXPECT_EQ(milestones[0].event_properties.At("milestone_name"), "CrackedReadingCode");

    auto& creator = PlateLockScreen::instance->GetTaskCreator();
    creator.SimulatePadlockDifficulty(40, 0);
    EXPECT_EQ(curriculum().plateLockProgress.maxNumberOfLettersForPadlock, 1);
    creator.SimulatePadlockDifficulty(80, 1.1f);
    EXPECT_GE(curriculum().plateLockProgress.maxNumberOfLettersForPadlock, 4);
    // Checked last, so that it covers the simulated padlocks too: they may change the number of
    // letters but must not raise the event again.
    EXPECT_THAT(crackedAt, testing::ElementsAre(58));
}

TEST_F(PadlockTest, TheTaskCreatorsQuizFitsWhatIsAsked) {
    StartLocks();
    auto& creator = PlateLockScreen::instance->GetTaskCreator();
    for (int letters = 1; letters <= 4; letters++) {
        const auto quiz = creator.GenerateTask(3, letters, 1, false);
        // A set drops duplicates, so a size of 3 means that all the words differ.
        EXPECT_EQ(std::set(quiz.begin(), quiz.end()).size(), 3u);
        EXPECT_EQ(Unicode::Length(quiz.front()), letters);
    }
    // When no word has the length asked for, the quiz must still have its full number of entries.
    EXPECT_EQ(creator.GenerateTask(3, 40, 1, true).size(), 3u) << "No word is so long";
    // Making quizzes alone must leave no trace in the child's results.
    EXPECT_THAT(curriculum().plateLockResults, testing::IsEmpty());
}

}  // namespace

TEST_F(PadlockTest, OneKeyholeOrSixSitInTheMiddleOfTheFaceWithTheKeyBesideIt) {
    for (const Vec2 size : {Vec2(960, 720), Vec2(1280, 720), Vec2(1680, 720)}) {
        for (const int points : {0, 99}) {
            SCOPED_TRACE(fmt::format("{}x{}, {} points", size.x, size.y, points));
            // Each round starts the app again, so that neither the score nor the layout of the
            // round before carries over.
            QuitApp();
            OpenPadlock(points, size);
            ASSERT_EQ(padlock->keyholes().size() == 1, points == 0);
            // The layout must be brought up to date before the rectangles below are measured.
            Ui::UpdateLayout();

            const Rect body = Target("Padlock/Body").ScreenRect();
            // Grows from the first keyhole to the smallest rectangle around all of them, so its
            // middle is that of the group, whether of one or six.
            Rect keyholes = Target(padlock->keyholes().front()->background).ScreenRect();
            for (const auto& keyhole : padlock->keyholes())
                keyholes = keyholes.Including(Target(keyhole->background).ScreenRect());
            EXPECT_NEAR(keyholes.center().x, body.center().x, 0.02f * body.width());
            // The face is the body's lower part, under the eyes.
            EXPECT_NEAR(keyholes.center().y, body.min.y + 0.4f * body.height(),
                        0.06f * body.height());

            const Rect key = Target(padlock->key->img).ScreenRect();
            EXPECT_TRUE(Rect({}, size).Contains(key.min) && Rect({}, size).Contains(key.max));
            // The gap between padlock and key must stay below a twentieth of the width, which is
            // 48 on a screen 960 wide.
            EXPECT_LT(key.min.x - body.max.x, 0.05f * size.x);
        }
    }
}

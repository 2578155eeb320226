/*
 * Holds the helpers that the lock tests share, and tests what the kinds of lock have in common:
 * leaving, reopening, blocking the level beneath and taking turns. OpenLock makes a Gate and
 * touches it; the touch starts a test through LockManager, whose callback leaves the outcome in
 * the gate for the test to read. The static helpers work on shared state, namely the curriculum of
 * the current profile and the history of played sounds.
 */
#include "tests/game/locks/locks_test.h"

#include "game/foundation/current_language.h"
#include "game/foundation/suspension/quick_suspend_base.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/level/verozero/verozero.h"
#include "game/locks/lock_manager.h"
#include "game/locks/padlock/plate_lock.h"
#include "game/locks/padlock/plate_lock_keyhole.h"
#include "game/locks/parts/lock_speech.h"
#include "game/locks/spinner/data.h"
#include "game/save/save_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"
#include "platform/core/enum_names.h"
#include "platform/input/touches.h"
#include "tests/harness/child.h"
#include "tests/harness/level_start.h"
#include "tests/harness/robot/robot.h"

// The callback runs when the lock reports, solved or not, so reports counts a lock that was left
// as well, and isOpen takes the latest outcome. It holds the address of this gate, which must
// therefore outlive the lock.
void Gate::Touch() {
    LockManager::instance->StartTest(*this, [this](const ITestResult& result) {
        LockManager::instance->HideTest(currentTestType);
        isOpen = result.solved;
        reports++;
    });
}

// Fails the calling test, without stopping it, when fewer than two languages are available, since
// a loop over them would then compare nothing.
std::vector<Language> LocksTest::Languages() {
    auto languages = EnumValues<Language>();
    std::erase_if(languages, std::not_fn(IsLanguageAvailable));
    EXPECT_GE(languages.size(), 2u);
    return languages;
}

// Looked up through the current profile at each call, so a profile must exist, and a reference
// kept from before a new child was started may belong to another one.
CurriculumData& LocksTest::curriculum() {
    return SaveManager::currentProfile()->curriculum;
}

void LocksTest::StartLocks(Language language) {
    StartApp();
    StartChild(language);
    OpenScene("Locks");
    RunFor(3);
}

// Type and vowel must be set before the touch, which starts the test. Without a type, InitTest
// chooses one. The gate is returned even if another lock is showing, in which case its reports
// stay at 0.
Ref<Gate> LocksTest::OpenLock(std::optional<TestType> type, const std::string& vowel) {
    const auto gate = SceneObject::Create("Gate")->Add<Gate>();
    type ? gate->InitTest(*type) : gate->InitTest();
    gate->SetVowel(vowel);
    gate->Touch();
    return gate;
}

// If the condition is not met the expectation fails, but the time that was waited is still
// returned.
double LocksTest::TimeUntil(const std::function<bool()>& condition) {
    const double start = Time::realTime();
    EXPECT_TRUE(RunUntil(condition));
    return Time::realTime() - start;
}

// Clears the whole history, not just the clip asked for, so a second question about the same
// moment finds nothing. Calling it and ignoring the answer is a way to start listening afresh. The
// text must have a clip.
bool LocksTest::Heard(const std::string& text) {
    const auto clips = AudioOutput::playedClips();
    AudioOutput::ClearHistory();
    return std::ranges::count(clips, LockSpeech::FindClip(text)->name()) > 0;
}

namespace {

/// What the open lock asks, as the child sees it.
std::string DescribePuzzle(TestType type) {
    // The word to write is taken from the latest result, so the lock must have been opened before
    // this is called.
    if (type == TestType::WritingLock)
        return LocksTest::curriculum().writingLockResults.back()->solution;
    std::string words;
    if (type == TestType::SpinnerLock) {
        for (const auto& word : Tamrion::SpinnerLock::Data::current().puzzle) words += word + " ";
        return words;
    }
    // Names and places go in together, so that other letters and the same letters in another order
    // both make a different description.
    for (const auto& keyhole : SceneObject::FindAny<PlateLock>()->keyholes()) {
        const Vec3 place = keyhole->sceneObject()->localPosition();
        words += fmt::format("{} at {},{} ", keyhole->sceneObject()->name, place.x, place.y);
    }
    return words;
}

TEST_F(LocksTest, BackLeavesAnyLockShutAndItReopensUnchanged) {
    StartLocks();
    // The scores lift both locks above their simplest puzzles, where the same puzzle could easily
    // come up twice by chance.
    curriculum().plateLockProgression.AddScore(45);
    curriculum().spinnerLockProgression.AddScore(45);
    curriculum().writingLockProgress.maxLettersPerWord = 3;
    const auto level = SceneObject::Create("Level")->Add<QuickSuspendBase>();

    for (const TestType type :
         {TestType::PlateLock, TestType::SpinnerLock, TestType::WritingLock}) {
        SCOPED_TRACE(EnumName(type));
        const auto gate = OpenLock(type);
        RunFor(1);
        EXPECT_TRUE(level->isSuspended());
        const std::string first = DescribePuzzle(type);
        EXPECT_EQ(OpenLock(TestType::PlateLock)->reports, 0) << "No lock opens over another";

        Tap("Back Button");
        RunFor(0.5);
        EXPECT_FALSE(LockManager::isLockShowing());
        EXPECT_FALSE(level->isSuspended());
        EXPECT_FALSE(gate->isOpen);
        // Leaving counts as a report, though not as a solution. The robot's solution further down
        // makes it two.
        EXPECT_EQ(gate->reports, 1);
        EXPECT_TRUE(Touches::settings().uiCompatibility && Touches::settings().pickColliders);

        gate->Touch();
        RunFor(1);
        EXPECT_EQ(DescribePuzzle(type), first);
        Robot robot(*this);
        ASSERT_TRUE(robot.PlayUntil([&] { return gate->isOpen; }, 30));
        EXPECT_EQ(gate->reports, 2);
    }
    // Each kind was opened twice and solved once, yet has a single result: reopening goes on with
    // the old one, and the padlocks refused above have left none.
    EXPECT_EQ(curriculum().plateLockResults.size(), 1u);
    EXPECT_EQ(curriculum().spinnerLockResult.size(), 1u);
    EXPECT_EQ(curriculum().writingLockResults.size(), 1u);
}

TEST_F(LocksTest, ALevelStandsStillUnderALockAndIsPlayedOnAfterIt) {
    StartLevel(*this, "Mossy Hollow", MissionWith({"dog"}));
    const auto verozero = Robot::FreeVerozeros().at(0)->sceneObject();
    const auto pawn = verozero->GetInChildren<DragablePawn>()->sceneObject();
    // Tries to drag the pawn up by 3 units with a real touch and returns how far it got: next to
    // nothing under the lock, more than 1 after it.
    const auto lift = [&] {
        const Vec2 before = pawn->position2D();
        Drag(Target::AtWorldPoint(before), Target::AtWorldPoint(before + Vec2(0, 3)));
        return glm::distance(before, pawn->position2D());
    };

    const auto gate = OpenLock(TestType::PlateLock);
    RunFor(1);
    EXPECT_LT(lift(), 0.01f);
    ASSERT_TRUE(Robot(*this).PlayUntil([&] { return gate->isOpen; }, 10));
    EXPECT_GT(lift(), 1);
}

TEST_F(LocksTest, FreshTestsTakeTurnsAndKeepTheirType) {
    StartLocks();
    std::vector<TestType> types;
    for (int i = 0; i < 4; i++) {
        const auto gate = OpenLock(std::nullopt);
        types.push_back(gate->GetTestType());
        RunFor(1);
        PressKey(KeyCode::Escape);
        RunFor(0.5);
        // Closing the lock must not make the gate choose again.
        EXPECT_EQ(gate->GetTestType(), types.back());
    }
    // Either of the two kinds may come first, but the second must be the other one, and then the
    // same order repeats. The writing lock is not among them.
    EXPECT_THAT(std::span(types).first(2),
                testing::UnorderedElementsAre(TestType::PlateLock, TestType::SpinnerLock));
    EXPECT_THAT(types, testing::ElementsAre(types[0], types[1], types[0], types[1]));
}

}  // namespace

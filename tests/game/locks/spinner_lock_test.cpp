/*
 * Plays the spinner lock through simulated touches and checks when the wheels stop, what they
 * spell and what the gate is told. The fixture reopens locks until the puzzle has an answer of at
 * least three characters, so each test calls it before touching keys. The tests then listen to the
 * static events of Data and run the clock, because the keys can't be used until the wheels and the
 * key animation are done.
 */
#include "game/locks/spinner/spinner_lock.h"

#include "game/content/audio/audio_manager.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "game/locks/spinner/data.h"
#include "game/locks/spinner/key.h"
#include "game/locks/spinner/key_hole.h"
#include "game/locks/spinner/key_manager.h"
#include "game/locks/spinner/slots.h"
#include "platform/ui/graphics/label.h"
#include "tests/game/locks/locks_test.h"
#include "tests/harness/robot/lock_moves.h"

using Tamrion::SpinnerLock::Data;
using Tamrion::SpinnerLock::Key;
using Tamrion::SpinnerLock::KeyHole;
using Tamrion::SpinnerLock::KeyManager;
using Tamrion::SpinnerLock::Slots;

namespace {

class SpinnerLockTest : public LocksTest {
public:
    /// With three keys, and a word for an answer.
    void OpenSpinner() {
        StartLocks();
        curriculum().spinnerLockProgression.AddScore(45);
        // The comma operator stores the new gate before the answer is measured, so when the loop
        // ends the gate belongs to the lock left showing.
        while (gate = OpenLock(TestType::SpinnerLock), answer().size() < 3)
            SpinnerLock::Hide(false);
    }

    static const std::string& answer() { return Data::current().puzzle.front(); }
    static std::vector<Ref<Key>> keys() { return SceneObject::FindAny<KeyManager>()->keys(); }
    static bool AllAre(Key::State state) {
        return std::ranges::all_of(keys(), [&](const auto& key) { return key->state() == state; });
    }

    Ref<Gate> gate;
    Object listener;
};

TEST_F(SpinnerLockTest, TheWheelsSpellTheAnswerAndItsKeyOpens) {
    OpenSpinner();
    bool hasSlidIn = false;
    Data::onLockAnimationFinished.Subscribe(&listener, [&] { hasSlidIn = true; });
    EXPECT_NEAR(TimeUntil([&] { return hasSlidIn; }), 0.5, 0.05);

    std::string spelt;
    std::vector<double> stops;
    // The clock starts here, once the slide-in is over, so the stops below exclude that half
    // second.
    Data::onLetterInPlace.Subscribe(&listener, [&, start = Time::realTime()](const auto& letter) {
        spelt += letter;
        stops.push_back(Time::realTime() - start);
    });
    EXPECT_FALSE(Target(keys()[0]).IsReachable());
    ASSERT_TRUE(RunUntil([] { return AllAre(Key::State::Idle); }));
    EXPECT_EQ(spelt, answer());
    // Each finishes its step, and then takes 1.5 s to settle.
    EXPECT_NEAR(stops.at(0), 5 + 1.5 + 0.18, 0.22);
    // The windows are 6.46 to 6.90 s and 6.96 to 7.40 s. They don't overlap, so two letters
    // landing together would fail.
    EXPECT_NEAR(stops.at(1), 5.5 + 1.5 + 0.18, 0.22);

    std::string shown;
    for (const auto& wheel : SceneObject::FindAny<Slots>()->wheels()) {
        EXPECT_NEAR(wheel->incoming->sceneObject()->position().y,
                    wheel->sceneObject()->position().y, 10);
        shown += wheel->incoming->text();
    }
    EXPECT_EQ(shown, answer());

    ASSERT_EQ(keys().size(), 3u);
    for (const auto& key : keys()) {
        Tap(key);
        EXPECT_TRUE(Heard(key->assignedWord()));
    }
    RunFor(1);
    ASSERT_TRUE(AnswerSpinnerLock(*this));
    Tap("Back Button");
    EXPECT_NEAR(TimeUntil([&] { return gate->reports > 0; }), 2, 0.15);
    EXPECT_TRUE(gate->isOpen);
    // One attempt, although all three keys were tapped first: a tap to hear a word is not an
    // answer.
    EXPECT_EQ(curriculum().spinnerLockResult.back()->attempts, 1);
}

TEST_F(SpinnerLockTest, AWrongKeyIsSpatOutAndTheKeysAreShuffled) {
    OpenSpinner();
    RunFrames();
    ASSERT_TRUE(RunUntil([] { return AllAre(Key::State::Idle); }));
    ASSERT_TRUE(AnswerSpinnerLock(*this, false));
    const double spatOutAt = Time::realTime();
    EXPECT_TRUE(std::ranges::any_of(
        Audio::AssetBundleSounds::Narrator::Instructions::spinnerLock.GetAll(), [](auto clip) {
            return bool(
                Audio::AudioManager::GetSourcePlaying(clip, Audio::AudioChannels::Narrator));
        }));

    int shuffles = 0;
    double blockedFor = 0;
    const auto keyHole = SceneObject::FindAny<KeyHole>();
    const auto first = keys()[0];
    Vec2 place = first->anchor();
    ASSERT_TRUE(RunUntil([&] {
        // Counts changes of place between checks: places A, A, B, B, A add 2. A shuffle that left
        // this key where it was would add nothing.
        shuffles += std::exchange(place, first->anchor()) != first->anchor();
        // Inserting is used as a probe, undone at once below. Each refusal overwrites the time, so
        // the last one marks the end of the block.
        if (!keyHole->InsertKey(first)) blockedFor = Time::realTime() - spatOutAt;
        keyHole->RemoveKey(first);
        return AllAre(Key::State::Idle);
    }));
    EXPECT_THAT(shuffles, testing::AnyOf(7, 8, 9));
    EXPECT_NEAR(blockedFor, 2, 0.05);
    EXPECT_FALSE(Data::current().isFinished);

    ASSERT_TRUE(AnswerSpinnerLock(*this));
    ASSERT_TRUE(RunUntil([&] { return gate->isOpen; }));
    EXPECT_EQ(curriculum().spinnerLockResult.back()->attempts, 2);
}

TEST_F(SpinnerLockTest, OneThatIsLeftEarlyGivesNoMoreCues) {
    int cues = 0;
    // The slide-in ends at about 0.5 s and the first letter lands near 7.2 s, so 0.2 and 6.5 leave
    // during those two stages.
    for (const double seconds : {0.2, 6.5, 8.5, 9.0}) {
        OpenSpinner();
        RunFor(seconds);
        PressKey(KeyCode::Escape);
        for (auto* cue : {&Data::onLockAnimationFinished, &Data::onCombinationFinished,
                          &Data::onKeysAnimationFinished})
            cue->Subscribe(&listener, [&] { cues += !SpinnerLock::isShowing(); });
        RunFor(5);
        EXPECT_EQ(gate->reports, 1);
    }
    EXPECT_EQ(cues, 0);
}

}  // namespace

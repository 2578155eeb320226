/*
 * Checks when achievements unlock, by changing the child's progress values directly instead of
 * playing. A Watcher makes achievements of its own, initializes them and notes the names of those
 * that report being unlocked, in order. The sequence matters: start a child, add and configure
 * achievements, call InitializeAll, then set values, because what is already complete at
 * initialization is not announced. Several achievements can watch one value, so a single Set may
 * unlock more than one, and a reset reaches them together.
 */
#include "game/foundation/scenes/scene_manager.h"
#include "game/rewards/achievements/achievement.h"
#include "tests/game/rewards/rewards_test.h"

namespace {

using namespace Tamrion::Achievements;
using Actions = Achievement_Action::Actions;
using Trackables = Achievement_Counter::Trackables;
using AchievementsTest = RewardsTest;

/// Achievements of its own, and the order in which they are unlocked.
class Watcher {
public:
    // The event carries whichever achievement was unlocked, so the callback compares addresses and
    // keeps only those made here. It captures this, so a Watcher has to stay where it was built.
    Watcher() {
        AchievementObjectBase::onAchievementUnlocked.Subscribe(
            &listener_, [this](const Ref<AchievementObjectBase>& achievement) {
                for (const auto& [name, mine] : achievements_) {
                    if (mine.get() == achievement.Get()) unlocked.push_back(name);
                }
            });
    }
    // Each achievement is released before the shared pointers let go of it.
    ~Watcher() {
        for (const auto& [name, achievement] : achievements_) achievement->Release();
    }

    // Names are appended and never removed, so an achievement announced twice would show up twice
    // and fail the comparisons of the whole list.
    std::vector<std::string> unlocked;

    /// The title is borrowed, since the log names what is unlocked.
    template <class Kind>
    std::shared_ptr<Kind> Add(const std::string& name) {
        // The caller gets the same object that the Watcher keeps, so fields set on it after Add
        // are in place when InitializeAll runs.
        const auto achievement = std::make_shared<Kind>();
        achievement->localizationKey = "Cards.Stars.1";
        achievements_.emplace_back(name, achievement);
        return achievement;
    }
    std::shared_ptr<Achievement_Counter> Counter(const std::string& name, Trackables trackable,
                                                 int quantity) {
        const auto counter = Add<Achievement_Counter>(name);
        counter->trackable = trackable;
        counter->quantity = quantity;
        return counter;
    }
    // The verozero matters to actions about one of them; a letter action leaves it at none and has
    // its letter set afterwards.
    std::shared_ptr<Achievement_Action> Action(const std::string& name, Actions action,
                                               ActorIndex verozero = ActorIndex::none) {
        const auto deed = Add<Achievement_Action>(name);
        deed->action = action;
        deed->verozero = verozero;
        return deed;
    }
    // It may be called a second time, which one test does to show that finished achievements stay
    // quiet.
    void InitializeAll() {
        for (const auto& [name, achievement] : achievements_) achievement->Initialize();
    }

private:
    Object listener_;
    std::vector<std::pair<std::string, std::shared_ptr<AchievementObjectBase>>> achievements_;
};

TEST_F(AchievementsTest, EachWatchesItsProgressorAndIsUnlockedOnceWhenItIsReached) {
    // The trio have a part in Norwegian only.
    StartChild(Language::Norwegian);
    // These are references into the current child's record, so they are taken after StartChild.
    auto& actions = Child().achievements.actions;
    auto& counts = Child().achievements.trackables;
    Watcher watcher;
    watcher.Counter("five coins", Trackables::CollectCoins, 5);
    watcher.Counter("ten coins", Trackables::CollectCoins, 10);
    watcher.Counter("three consonants", Trackables::CollectConsonants, 3);
    watcher.Action("the letter b", Actions::CollectLetter)->letter = "b";
    watcher.Action("played with dizo", Actions::PlayWithVerozero, ActorIndex::dizo);
    watcher.Action("found the troll", Actions::FindVerozero, ActorIndex::troll);
    // A hundred locks are never solved here; this one is complete because Norwegian is among its
    // preUnlockLanguages.
    const auto given = watcher.Counter("given", Trackables::SolveLocks, 100);
    given->preUnlockLanguages = {Language::Norwegian};
    // One solved lock would be enough for this counter, but it supports Swedish only and the child
    // plays in Norwegian.
    watcher.Counter("elsewhere", Trackables::SolveLocks, 1)->supportedLanguages = {
        Language::Swedish};
    // A quantity of zero does not mean complete at once: it stays incomplete even after two
    // letters are collected.
    const auto never = watcher.Counter("never", Trackables::CollectLetters, 0);
    watcher.InitializeAll();

    // Seven is past five but short of ten, so one of the two coin counters unlocks.
    counts.Collect_Coins.Set(7);
    EXPECT_EQ(watcher.unlocked, std::vector<std::string>{"five coins"});
    // The second b adds nothing: b, c, b makes two different consonants, one short of three. The d
    // further down is the third.
    for (const char32_t consonant : {U'b', U'c', U'b'}) counts.Collect_Consonants.Set(consonant);
    // The letter a must leave the action that waits for b alone.
    counts.Collect_Letters.Set(U'a');
    counts.Solve_Locks.Set(1);
    EXPECT_EQ(watcher.unlocked.size(), 1);

    counts.Collect_Consonants.Set(U'd');
    counts.Collect_Letters.Set(U'b');
    // The trio share one progressor, and the troll counts as anybody.
    actions.PlayWith_Verozero.Get(ActorIndex::zuru).Set(true);
    actions.Find_Verozero.any.Set(true);
    // Twelve passes ten. The later twenty passes it again and must not announce it a second time.
    counts.Collect_Coins.Set(12);
    counts.Collect_Coins.Set(20);
    // The order is that of the Set calls, not of adding: "ten coins" was added second and comes
    // last.
    EXPECT_EQ(watcher.unlocked,
              (std::vector<std::string>{"five coins", "three consonants", "the letter b",
                                        "played with dizo", "found the troll", "ten coins"}));
    // It is complete and yet missing from the list above, so being given in advance is not
    // announced.
    EXPECT_TRUE(given->IsComplete());
    EXPECT_FALSE(never->IsComplete());
}

TEST_F(AchievementsTest, ACounterThatForgetsBetweenScenesStartsEveryCounterOfItsKindAgain) {
    StartChild();
    auto& coins = Child().achievements.trackables.Collect_Coins;
    Watcher watcher;
    // One counter with this flag off is enough to clear the shared coin count at a scene change,
    // and "fifteen" loses its progress with it.
    watcher.Counter("ten in a scene", Trackables::CollectCoins, 10)->progressPersistsThroughScenes =
        false;
    watcher.Counter("fifteen", Trackables::CollectCoins, 15);
    watcher.InitializeAll();

    coins.Set(8);
    using Tumo::SceneManagement::Scene, Tumo::SceneManagement::SceneManager;
    // Raising the event with two empty scenes stands for a change of scene, without loading one.
    SceneManager::On_ActiveSceneChanged.Raise(Scene(), Scene());
    EXPECT_EQ(coins.Get(), 0);
    // Nine is below both goals. With the earlier eight still counted it would be seventeen, which
    // is past both.
    coins.Set(9);
    EXPECT_TRUE(watcher.unlocked.empty());
    // One step to fifteen reaches both goals, and they are announced in the order in which they
    // were added.
    coins.Set(15);
    EXPECT_EQ(watcher.unlocked, (std::vector<std::string>{"ten in a scene", "fifteen"}));

    // What is complete when it is initialized stays idle, and says nothing again.
    watcher.InitializeAll();
    coins.Set(30);
    EXPECT_EQ(watcher.unlocked.size(), 2);
}

TEST_F(AchievementsTest, AnActionForALetterAlreadyCollectedIsCompleteWithoutWatching) {
    StartChild();
    // The letter is collected before the action exists, so no change of b is left for it to
    // notice; it has to look at the record when it is initialized.
    Child().achievements.trackables.Collect_Letters.Set(U'b');
    Watcher watcher;
    const auto letter = watcher.Action("the letter b", Actions::CollectLetter);
    letter->letter = "b";
    watcher.InitializeAll();
    EXPECT_TRUE(letter->IsComplete());
    // A further letter changes the watched collection once more, and the finished action still
    // says nothing.
    Child().achievements.trackables.Collect_Letters.Set(U'c');
    EXPECT_TRUE(watcher.unlocked.empty());
}

}  // namespace

/*
 * Plays levels built from missions and checks what the builder puts in them: who comes in and
 * when, which words and vowels fill the slots, and that the same mission gives the same level. A
 * mission has to be chosen before its scene is opened, and frames have to run before the result
 * can be read.
 */
#include "game/foundation/event_helper.h"
#include "game/foundation/mission.h"
#include "game/foundation/scenes/transition_manager.h"
#include "game/level/builder/level_builder.h"
#include "game/level/builder/vowel_group.h"
#include "game/level/progress/score_manager.h"
#include "game/save/records/book_word.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/records/level.h"
#include "platform/core/time.h"
#include "platform/text/unicode.h"
#include "tests/game/level/level_test.h"

using testing::ElementsAre;
using BuilderTest = LevelTest;

namespace {

// Keeps the order in which the words are found, so comparing two levels compares their layout too.
std::vector<std::string> AllTexts() {
    std::vector<std::string> texts;
    for (const auto& word : SceneObject::FindAll<Word>()) texts.push_back(word->text);
    return texts;
}

}  // namespace

TEST_F(BuilderTest, VerozerosComeInOneByOneWithTheGuestFirstAndShowTheirNames) {
    ChooseMission(levelName, MissionWith({"dog", "cat"}));
    OpenScene(levelName);
    Tamrion::Helpers::EventHelper::onVisit.Raise(ActorIndex::zedor);
    RunFrames(10);
    // The guest's u comes first, then the vowels of "dog" and "cat" in the order of the keywords.
    EXPECT_THAT(LevelBuilder::instance->vowelsInLevel, ElementsAre("u", "o", "a"));
    EXPECT_FALSE(Who("u")->IsVisible());

    ASSERT_TRUE(RunUntil([] { return !TransitionManager::instance->IsActive(); }));
    // Delays count from the end of the transition: the first comes after 0.1 seconds, the others
    // 1.4 apart.
    const double opened = Time::time();
    for (const auto& [key, delay] : {std::pair{"u", 0.1}, {"o", 1.5}, {"a", 2.9}}) {
        ASSERT_TRUE(RunUntil([&] { return Who(key)->IsVisible(); }));
        EXPECT_NEAR(Time::time() - opened, delay, 0.05) << key;
    }
    // The name stays up for about two seconds: still there after 1.9, gone after 2.1.
    RunFor(1.9);
    EXPECT_THAT(BubblesOf(Who("a")), ElementsAre("Duvu"));
    RunFor(0.2);
    EXPECT_THAT(BubblesOf(Who("a")), ElementsAre());
}

TEST_F(BuilderTest, AMissionFillsItsLevelTheSameWayEachTime) {
    const auto mission = MissionWith({"dog"});
    const auto& book = BookWordManager::GetAllBookWords(Language::US_English);
    mission->debugMission = false;
    mission->keywordsGUID = {book.front()->guid};
    mission->vowels = {"a", "e", "o"};
    mission->nodeIndex = 3;
    mission->crystalConsonant = "m";

    StartLevel(*this, levelName, mission);
    const auto first = AllTexts();
    // The seed depends on the mission alone. For node 3, a keyword "cat" (99 + 97 + 116 = 312) and
    // "m" (109), it would be 315 * 109 = 34335.
    EXPECT_EQ(LevelBuilder::instance->seed, (3 + Unicode::SumOfUnits(book.front()->word)) * 'm');
    EXPECT_EQ(std::ranges::count(first, book.front()->word), 1);
    // No slot may be left with the text "word".
    EXPECT_EQ(std::ranges::count(first, "word"), 0);
    std::string shown;
    for (const auto& group : SceneObject::FindAll<VowelGroup>())
        shown += Unicode::ToLower(group->vowels().front()->text);
    EXPECT_THAT(shown, testing::StartsWith("aeo"));

    StartLevel(*this, levelName, mission);
    EXPECT_EQ(AllTexts(), first);
    // One step of the node index shifts the seed by 109, which is enough to fill the level
    // differently.
    mission->nodeIndex = 4;
    StartLevel(*this, levelName, mission);
    EXPECT_NE(AllTexts(), first);
}

TEST_F(BuilderTest, ABossLevelHasThreeVowels) {
    const auto mission = MissionWith({"dog"});
    ChooseMission(levelName, mission);
    // The mission is shared, so the change still reaches the level, provided it is made before the
    // scene opens. Its one keyword has a single vowel, so the other two come from the boss rule.
    mission->level = std::make_shared<Level>(Level{.kind = Level::Kind::Boss});
    OpenScene(levelName);
    RunFrames(10);
    EXPECT_EQ(VerozeroPool::instance->verozeroKeysAvailable.size(), 3u);
}

TEST_F(BuilderTest, TooFewSlotsPlaceNoKeyword) {
    ExpectError("Not enough room for all keywords. Found 1 slots, but needed to place 2 keywords!");
    // This level has one slot for two keywords, and the builder then places neither, not just the
    // one that would fit.
    StartLevel(*this, "First Bite", MissionWith({"dog", "cat"}));
    EXPECT_FALSE(WordReading("dog"));
}

TEST_F(BuilderTest, TheGlossaryGivesNoKeywordEvenWhenNothingElseFits) {
    Play({"dog"});
    const auto slot = WordReading("dog");
    // Narrows the slot to a search that "dog" itself would satisfy, to tempt the glossary into
    // giving the keyword.
    slot->query.rawSearchString = "og";
    std::vector<std::string> given;
    do {
        slot->QueryGlossary();
        ASSERT_FALSE(ScoreManager::instance->WordIsKeyword(slot->text) && slot->text != "?");
        // Registering each word as a keyword rules it out for the next query, so the choice
        // shrinks until only noWord is left and the loop ends.
        ScoreManager::instance->RegisterKeyword(slot->text);
        given.push_back(slot->text);
    } while (slot->text != WordManager::noWord);
    // The last entry is noWord, so at least two real words came before it.
    EXPECT_GT(given.size(), 2u);
}

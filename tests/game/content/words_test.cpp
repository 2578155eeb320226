/*
 * Checks how word lists are parsed and filtered, how filler words are drawn, and how eaten words
 * turn into points, gold, camera moves and voices. The fixture builds a small level by hand, with
 * one character, a goal and a fixed seed, and the tests drive it through the managers' static
 * calls and instances. EnterLevel can be called again: it replaces the scene but keeps the child,
 * which the tests on repeated fillers and on unsaved gold rely on.
 */
#include "game/content/localization/localization_manager.h"
#include "game/content/localization/localized_text.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "game/content/words/gloss_library.h"
#include "game/flow/content_managers.h"
#include "game/foundation/camera/camera_point_to_target.h"
#include "game/foundation/scene_furniture.h"
#include "game/foundation/verozero_data.h"
#include "game/foundation/words/vowels.h"
#include "game/level/builder/level_builder.h"
#include "game/level/goal/goal.h"
#include "game/level/progress/score_manager.h"
#include "game/level/verozero/sfx.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "game/level/words/word_manager.h"
#include "game/level/words/word_object.h"
#include "game/save/profile.h"
#include "game/save/records/book_word.h"
#include "platform/audio/audio_output.h"
#include "tests/harness/app_test.h"
#include "tests/harness/child.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WordsTest : public AppTest {
protected:
    WordsTest() { EnterLevel(); }

    /// With Dora alone, and nothing that acts by itself.
    void EnterLevel() {
        OpenScene([this] {
            AddContentManagers({.words = true, .score = true});
            BuildGameCamera({});
            const auto level = SceneObject::Create("Level");
            // A fixed seed makes the filler words repeatable. The builder is switched off but
            // stays in the scene with its seed.
            level->Add<LevelBuilder>()->seed = 1234;
            level->Get<LevelBuilder>()->SetEnabled(false);
            level->Add<Goal>()->mouth = level->AddChild("Mouth", {40, 0});
            dora = level->AddChild("Dora")->Add<Verozero>();
            dora->sceneObject()->SetActive(false);
            dora->verozeroKey = "o";
            // The search result is dereferenced at once, so the library must hold an entry with
            // the key "o".
            dora->verozeroData = {
                &*std::ranges::find(VerozeroDataLibrary::data(), "o", &VerozeroData::verozeroKey)};
            level->Add<VerozeroPool>()->verozerosInScene = {dora};
        });
    }

    // Member initializers run before the constructor's body, so the child exists by the time
    // EnterLevel opens the scene.
    std::shared_ptr<Profile> child = StartChild();
    Ref<Verozero> dora;
};

std::vector<std::string> WordsOf(const GlossLibrary& library) {
    std::vector<std::string> words;
    for (const Gloss& gloss : library.glossLibrary) words.push_back(gloss.word);
    return words;
}

TEST_F(WordsTest, AWordListIsReadLineByLine) {
    // Covers Windows and Unix line ends, a space before the number, a missing number, which reads
    // as -1, and a line with three fields, which is logged with its line number and does not stop
    // the parse.
    const GlossLibrary list = ReadTxt::Parse("cat, 3\r\ndog\na,b,c\n");
    EXPECT_THAT(WordsOf(list), ElementsAre("cat", "dog", ""));
    EXPECT_EQ(list.glossLibrary[0].frequencyOfUse, 3);
    EXPECT_EQ(list.glossLibrary[1].frequencyOfUse, -1);
    EXPECT_TRUE(Logged("Error on Line: 3"));
    // A frequency that is not a number throws, unlike the surplus field above, which is only
    // logged.
    EXPECT_THROW(ReadTxt::Parse("cat,x"), FormatError);
}

TEST_F(WordsTest, FiltersGoByLettersAndTheAlphabetsVowels) {
    // Parsed afresh for each filter, so that no result depends on the filter before it.
    const auto list = [] { return ReadTxt::Parse("bus\nhouse\nant\nstreet\npsst\nblå"); };
    // The limit itself is included: three letters pass here, and five pass in the next check.
    // Letters are counted and not bytes, since "blå" takes four bytes in UTF-8.
    EXPECT_THAT(WordsOf(list().GetAllWordsWhereCountIsLessThan(3)),
                ElementsAre("bus", "ant", "blå"));
    EXPECT_THAT(WordsOf(list().GetAllWordsWhereCountIsLargerThan(5)),
                ElementsAre("house", "street"));
    EXPECT_THAT(WordsOf(list().GetAllWordsContainingVowelAsFirst("u")), ElementsAre("bus"));
    // Positions count from zero: "bus" and "house" have their first vowel at 1, "ant" at 0 and
    // "street" at 3.
    EXPECT_THAT(WordsOf(list().GetAllWordsContainingVowelAtFirstIndexOf(1)),
                ElementsAre("bus", "house"));
    // Repeated vowels count each time, so the two e's of "street" make two, while "house" has
    // three.
    EXPECT_THAT(WordsOf(list().GetAllWordsWithXNumberOfVowels(2)), ElementsAre("street"));
    EXPECT_THAT(WordsOf(list().ExcludeWordsContainingLetters("")), IsEmpty());
    EXPECT_THAT(StringExtensionMethods::GetAllVowels("BLÅbær", Language::Norwegian),
                ElementsAre("å", "æ"));
    // A word without vowels gives the text "NA" and not an empty string.
    EXPECT_EQ(StringExtensionMethods::GetFirstVowel("psst", Language::US_English), "NA");
}

TEST_F(WordsTest, AMissionHasTheSameShortFillerWordsEachTime) {
    const auto fill = [this] {
        // A fresh level with the same seed, and slots with the same names in the same order, must
        // give the same twelve words.
        EnterLevel();
        std::vector<std::string> words;
        for (int i = 0; i < 12; i++) {
            words.push_back(WordManager::Query(
                {.lessThan = true,
                 .numberOfLetters = float(WordManager::instance->GetMaxRandomWordLength()),
                 .caller = SceneObject::Create(fmt::format("Slot {}", i))}));
        }
        return words;
    };
    const auto words = fill();
    EXPECT_EQ(fill(), words);
    EXPECT_THAT(words, testing::Each(testing::MatchesRegex("[a-zA-Z]{1,3}")));
    // Guards against a draw that is repeatable only because each slot gets the same word.
    EXPECT_GT(std::set(words.begin(), words.end()).size(), 4u);
    EXPECT_EQ(WordManager::Query({.rawExcludeSearchString = "x,"}), "?");

    // The pairs test the steps at their edges: 46 stars still give 3 and 47 give 4, while 195 give
    // 7 and 196 give -1, which is no length at all.
    for (const auto [stars, limit] : {std::pair{46, 3}, {47, 4}, {91, 5}, {195, 7}, {196, -1}}) {
        child->game.starsEarned = stars;
        EXPECT_EQ(WordManager::instance->GetMaxRandomWordLength(), limit) << stars;
    }
}

TEST_F(WordsTest, AnEatenWordScoresForEachOfItsVowelsEaters) {
    const auto score = ScoreManager::instance;
    score->RegisterWord({"o", "a", "a"});
    // "boat" yields one o and one a. That completes o, registered once, but leaves one of the two
    // a's open. The eater's own vowel "i" is not in the word and changes nothing.
    WordManager::AwardPoints({.word = "boat"}, "i");
    EXPECT_TRUE(score->IsAllOfSpecificVowelFoundByVerozeroKey("o"));
    EXPECT_FALSE(score->IsAllOfSpecificVowelFoundByVerozeroKey("a"));
    EXPECT_THAT(Goal::instance->completedVowels, ElementsAre("o"));
    EXPECT_EQ(score->GetCurrentNumberOfVowels(), 1);
}

TEST_F(WordsTest, ThePointerAimsAtTheStrawTwoSecondsAfterTheLastKeyword) {
    int found = 0;
    ScoreManager::On_KeywordFound.Subscribe(dora, [&] { found++; });
    ScoreManager::SetKeyWordGUIDSToFind({"1", "2"});
    // The second "1" and the unknown "other" must not count, so four reports make two finds. The
    // waits of 3 s outlast the pointer's delay, so a pointer set off too early would already have
    // its target at the check below.
    for (const char* guid : {"1", "1", "other", "2"}) {
        RunFor(3);
        ScoreManager::instance->RaportKeywordFound(BookWord(guid), "o");
    }
    EXPECT_EQ(found, 2);
    // 1.9 s and then 2.1 s after the last keyword enclose the delay of two seconds.
    RunFor(1.9);
    EXPECT_FALSE(CameraPointToTarget::instance->target());
    RunFor(0.2);
    EXPECT_EQ(CameraPointToTarget::instance->target(), Goal::instance->mouth);
}

TEST_F(WordsTest, LevelGoldReachesTheProfileOnlyWhenItIsWritten) {
    // A copy and not a reference, so it keeps the values from before the level.
    const GameData before = child->game;
    ScoreManager::AddCoin(10);
    EnterLevel();
    EXPECT_EQ(child->game.goldCoins, before.goldCoins);
    ScoreManager::WriteTempGoldToSaveData();
    // The second write must add nothing, as the first has emptied the temporary gold.
    ScoreManager::WriteTempGoldToSaveData();
    ScoreManager::AddGoldDirectly(-3);
    // 10 - 3 = 7 coins remain, while the lifetime revenue takes in only the gain of 10.
    EXPECT_EQ(child->game.goldCoins, before.goldCoins + 7);
    EXPECT_EQ(child->game.lifetimeRevenue, before.lifetimeRevenue + 10);
}

TEST_F(WordsTest, HappyVoicesTakeTurnsKeepTheirPauseAndNeedToBeSeen) {
    SFX::Happy("o");
    VerozeroPool::instance->AddVerozeroToView(dora);
    // Silent because the only character in view has the key "o"; the call before was silent
    // because nobody was in view yet.
    SFX::Happy("a");
    EXPECT_THAT(AudioOutput::playedClips(), IsEmpty());

    const auto count = Audio::AssetBundleSounds::Children::GetByVowel("o").happy.GetAll().size();
    // Twice as many rounds as clips, 0.3 s apart, give one sound for every two rounds, so the
    // pause lies between 0.3 and 0.6 s. With four clips, eight rounds play four sounds. The
    // Unhappy calls fall within the same pause and add none.
    for (std::size_t i = 0; i < 2 * count; i++) {
        SFX::Happy("o");
        SFX::Unhappy("o");
        RunFor(0.3);
    }
    const auto heard = AudioOutput::playedClips();
    EXPECT_EQ(heard.size(), count);
    // As many different clips as sounds: no clip is repeated before the others have had their
    // turn.
    EXPECT_EQ(std::set(heard.begin(), heard.end()).size(), count);
}

TEST_F(WordsTest, ALocalizedLabelFollowsAReload) {
    const std::string key = "Generic.Alert.Retry";
    const auto label = AddLocalizedLabel(CreateCanvas("Canvas"), "Retry", {}, key);
    EXPECT_EQ(label->text(), LocalizationManager::GetTranslation(key, Language::US_English));
    // The label already exists here, so it has to take the new text by itself when the dictionary
    // is reloaded.
    LocalizationManager::ReloadTextDictionary(Language::Norwegian);
    EXPECT_EQ(label->text(), LocalizationManager::GetTranslation(key, Language::Norwegian));
}

}  // namespace

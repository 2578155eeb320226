/*
 * Pins down the small rules that the rest of the game builds on: word filters, text clean-up, the
 * vowels and houses of each language, build flags, repeatable random draws and easing curves. The
 * tests are independent of each other and mostly compare a direct call with a literal result.
 * Where a rule must hold for a whole table, the test walks all languages and checks one table
 * against another.
 */
#include "game/foundation/config/build_parameter_cache.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/numbers/easing_curves.h"
#include "game/foundation/numbers/list_order.h"
#include "game/foundation/numbers/math_is_hard.h"
#include "game/foundation/numbers/pool.h"
#include "game/foundation/verozero_data.h"
#include "game/foundation/verozero_helper.h"
#include "game/foundation/words/word_helper.h"
#include "game/foundation/words/word_text.h"
#include "game/level/builder/controlled_random.h"
#include "game/level/builder/level_builder.h"
#include "platform/core/enum_names.h"
#include "tests/harness/app_test.h"

using namespace Tamrion::Helpers;
using testing::ElementsAre;

namespace {

using WordsAndNumbers = AppTest;

TEST_F(WordsAndNumbers, FiltersGoByLettersNotBytes) {
    // Makes a new helper for each expectation, so that no filter works on what an earlier one
    // left.
    const auto words = [] { return WordHelper({"cat", "blå", "cart", "tact", "bat", "car"}); };
    const WordHelper::Words cat{"c", "a", "t"};
    // "blå" counts as three letters, though it takes four bytes in UTF-8.
    EXPECT_EQ(words().GetAllWordsOfLength(3).GetWordsAsCSV(), "cat,blå,bat,car");
    EXPECT_EQ(words().GetAllWordsGreaterThanLength(3).GetWordsAsCSV(), "cart,tact");
    // Given a list, the filter keeps words made of just these letters, each used at least once:
    // "tact" may repeat its t, but "cart" falls out for its r.
    EXPECT_EQ(words().RemoveWordsWithoutLetters(cat).GetWordsAsCSV(), "cat,tact");
    // Given a string, it only asks that all the letters occur, so "cart" stays.
    EXPECT_EQ(words().RemoveWordsWithoutLetters(U"cat").GetWordsAsCSV(), "cat,cart,tact");
    EXPECT_EQ(words().RemoveWordsWithLetters("ø,rx").GetWordsAsCSV(), "cat,blå,tact,bat");
    // The distance is an upper limit: "cat" itself is at 0, while "tact" needs two edits and is
    // dropped.
    EXPECT_EQ(words().GetWordsOfLevenshteinDistance("cat", 1).GetWordsAsCSV(), "cat,cart,bat,car");
    // "blå", "cart", "tact" and "car" are all two edits from "bat", and such ties keep their order
    // in the list.
    EXPECT_EQ(words().SortByLevenshteinDistanceToWord("bat").GetWordsAsCSV(),
              "bat,cat,blå,cart,tact,car");
    // No word has nine letters, so the fallback that was passed in comes back.
    EXPECT_EQ(words().GetAllWordsOfLength(9).GetAndRemove("none"), "none");
}

TEST_F(WordsAndNumbers, TextRules) {
    // A name is found with an s after it, but not inside a word, as in "adorable". The double
    // space survives.
    EXPECT_EQ(Extensions::CapitalizeVerozeroNames("zæru  and duvus adorable"),
              "Zæru  and Duvus adorable");
    EXPECT_EQ(ExtensionMethods::FirstLetterToUpper("US_English"), "Us_english");
    EXPECT_EQ(Extensions::RemoveAllNonLetters("\"å-it's 4!\""), "å-its");
    // The text is lowercased, and å becomes the two escaped bytes of its UTF-8 form, while the
    // space stays as it is.
    EXPECT_EQ(Extensions::Escape("Blå Bil+"), "bl%c3%a5 bil%2b");
}

TEST_F(WordsAndNumbers, EachVowelHasOneEaterAndEachLanguageItsNumberOfThem) {
    for (Language language : EnumValues<Language>()) {
        std::set<std::string> keys;
        for (const VerozeroData& data : VerozeroDataLibrary::data()) {
            for (const std::string& vowel : data.GetConsumableVowels(language)) {
                EXPECT_EQ(VerozeroHelper::GetActorIndexByVowel(vowel, language), data.actorIndex);
                keys.insert(data.verozeroKey);
            }
        }
        // A Verozero's key gets into the set only if it has a vowel in this language, so the set's
        // size is the number of them in play.
        EXPECT_EQ(std::ssize(keys),
                  Globals::GameConstants::GetNumberOfVerozerosForLanguage(language));
        const auto hasHouse = [&](const HouseInfo& house) {
            // A negative requirement means that the house does not exist in this language.
            return house.GetStarRequirement(language) >= 0;
        };
        EXPECT_EQ(std::ranges::count_if(Globals::houses().houseInfo, hasHouse), std::ssize(keys));
    }
    EXPECT_EQ(VerozeroHelper::GetVowelByVariant("É", Language::French), "e");
    EXPECT_EQ(VerozeroHelper::GetVerozeroKeyByVowel("Ø", Language::Norwegian), "$");
    EXPECT_EQ(VerozeroHelper::GetColorByVowel("y", Language::US_English),
              VerozeroHelper::nobodysColor);
}

TEST_F(WordsAndNumbers, TheBuildIsStampedAndReportsALanguageThatIsOnlyIncluded) {
    BuildVariation& build = *Globals::currentBuildVariation();
    EXPECT_EQ(BuildParameterCache::instance().bundleVersion, build.gameVersion);
    EXPECT_TRUE(build.LanguageBundleIncluded(build.defaultLanguage));
    build.norwegian = false;
    ExpectError("Norwegian is included, but not enabled!");
    EXPECT_FALSE(build.LanguageBundleIncluded(Language::Norwegian));
}

TEST_F(WordsAndNumbers, ALevelDrawsTheSameEachTimeItIsEntered) {
    // Gives one draw of each kind from a newly built scene. The cage is a new object each time, so
    // equal results cannot hang on its identity.
    const auto enter = [&](int seed) {
        OpenScene([] {});
        // Moves the general generator on before the builder exists. The last value of the tuple
        // must match all the same, so entering a level has to set that generator too.
        Random::Value();
        SceneObject::Create("Builder")->Add<LevelBuilder>()->seed = seed;
        return std::tuple(ControlledRandom::Range(SceneObject::Create("Cage"), 0, 1000),
                          ControlledRandom::Range("trap", 0.f, 1.f),
                          ControlledRandom::Range(INT_MIN, 0, 1000), Random::Value());
    };
    EXPECT_EQ(enter(INT_MIN), enter(INT_MIN));
    EXPECT_NE(enter(1), enter(2));
}

TEST_F(WordsAndNumbers, DrawsAndShufflesLoseNothing) {
    Pool<int> pool({1, 2, 3});
    // The second round only works if the emptied pool fills itself again.
    for (int round = 0; round < 2; round++)
        EXPECT_EQ((std::set{pool.Fish(), pool.Fish(), pool.Fish()}).size(), 3u);
    EXPECT_THAT(Utilities::randomIndexes(2), ElementsAre(1, 0));
    EXPECT_THAT(Utilities::randomIndexes(1), ElementsAre(0));
    EXPECT_THAT(ExtensionMethods::GetLastEntires(std::vector{1, 2, 3}, 5), ElementsAre(3, 2, 1));
}

TEST_F(WordsAndNumbers, Arithmetic) {
    using namespace EasingCurves;
    // Halves round to the even neighbour: 0.25 in tenths is 2.5, which gives 2 and so 0.2. A line
    // is given as a point and a direction, so the two here are y = 0 and x = 2, and they meet even
    // though the second one points away from the crossing.
    const std::pair<float, float> cases[] = {
        {Extensions::Round(0.25f, 10), 0.2f},
        {Extensions::Round(-2.5f, 1), -2},
        {Extensions::Ceil(Vec2(0.11f), 10).y, 0.2f},
        {MathIsHard::Normalize(-0.25f, 0, 1), 0.75f},
        {MathIsHard::DirectionToEuler({-1, 0}), 270},
        {MathIsHard::GetLinesIntersectionPoint({}, {3, 0}, {2, 5}, {0, 1}).x, 2},
        {BackEaseOut(0.5f), 1.0876975f},
        {BackEaseOut(1.5f), 1.7630925f},  // Not clamped to the end.
        {BounceEaseOut(0.5f), 0.765625f},
        {BounceEaseInOut(0.75f), 0.8828125f},
        {ElasticEaseOut(0.15f), 1.3535534f},
        {ElasticEaseInOut(0.5f), 0.5f},
        {CircEaseInOut(0.75f), 0.9330127f},
        {SineEaseIn(0.5f), 0.2928932f}};
    for (const auto& [value, expected] : cases) EXPECT_NEAR(value, expected, 1e-4);
}

}  // namespace

/*
 * Draws one word at a time from the pool that a PuzzleInfo carries. GetWord filters a copy of the
 * pool by length and alphabet, and for words after the answer keeps those closest to it. It
 * changes nothing in the puzzle, so a drawn word must be passed to Take before the next draw. The
 * first word taken becomes the answer that later draws are compared with.
 */
#include "game/locks/progression/rule.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/content/localization/localization_manager.h"
#include "game/foundation/development_log.h"
#include "game/foundation/words/alphabet.h"
#include "game/locks/progression/progression.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/save_manager.h"
#include "platform/core/enum_names.h"
#include "platform/storage/json.h"

using Tamrion::Helpers::WordHelper;

namespace Tumo::Progression {
namespace {

using Letters = Alphabet::Letters;

/// Beyond this many edits, one word is as unlike the answer as another.
constexpr int greatestDistance = 5;

const Alphabet& CurrentAlphabet() {
    return LocalizationManager::RequireAlphabet(SaveManager::currentProfile()->language);
}

/// The letters of a rule's alphabet. One drawn from the child's collection falls through to a
/// wider one when it has nothing left, and the trace, which begins with the rule's name, says so.
Letters GetAlphabet(AlphabetType type, const PuzzleInfo& info, const std::string& ruleName) {
    using enum AlphabetType;
    const Alphabet& alphabet = CurrentAlphabet();
    const LetterCollection& collection = SaveManager::currentProfile()->curriculum.letterCollection;
    // Letters already in the puzzle are gone from the pool, so an alphabet of nothing else would
    // yield no draw. If the only collected letter is a and the puzzle holds a, the full alphabet
    // is used. The chain runs from partially collected to uncollected, collected and full, which
    // isn't filtered here and so ends the recursion.
    const auto unusedOr = [&](Letters letters, AlphabetType otherwise) {
        std::erase_if(letters, [&](const auto& letter) {
            return std::ranges::count(info.puzzle, letter) > 0;
        });
        if (!letters.empty()) return letters;
        LogInDevelopment(ruleName + (otherwise == Full ? ": Falling through to the full alphabet"
                                     : otherwise == CollectedLetters
                                         ? ": Falling through to Collected Letters"
                                         : ": Falling through to Uncollected Letters"));
        return GetAlphabet(otherwise, info, ruleName);
    };
    switch (type) {
        case Beginner: return alphabet.beginnerAlphabet;
        case Intermediate: return alphabet.intermediateAlphabet;
        case Advanced: return alphabet.advancedAlphabet;
        case ConsonantsUsedInGame: return alphabet.consonantsUsedInTheGame;
        case Vowels: return alphabet.vowels;
        case CollectedLetters: return unusedOr(collection.GetCollectedAlphabet(), Full);
        case UncollectedLetters:
            return unusedOr(collection.GetUncollectedAlphabet(info.testType), CollectedLetters);
        case PartiallyCollectedLetters:
            return unusedOr(collection.GetPartiallyCollectedAlphabet(info.testType),
                            UncollectedLetters);
        default: return alphabet.fullAlphabet();
    }
}

void KeepClosest(WordHelper& words, const std::string& answer) {
    // Stops at the smallest distance that has any words. For the answer cat, with car and dog
    // left, only car stays: it is 1 edit away, dog is 3. If no word lies within the limit, the
    // candidates stay as they were.
    for (int distance = 1; distance <= greatestDistance; distance++) {
        if (words.CountWordsOfLevenshteinDistance(answer, distance) == 0) continue;
        words.GetWordsOfLevenshteinDistance(answer, distance);
        return;
    }
}

}  // namespace

PuzzleInfo::PuzzleInfo(TestType testType, int points, int levelIndex)
    : testType(testType), points(points), levelIndex(levelIndex) {
    wordHelper.AddWords(CurrentAlphabet().fullAlphabet());
}

void PuzzleInfo::Take(const std::string& word) {
    puzzle.push_back(word);
    // The group includes the word itself, so this one removal also prevents drawing it twice.
    const auto alike = WordExclusivities::GetExclusions(word);
    wordHelper.RemoveAllWords(
        [&](const std::string& other) { return std::ranges::count(alike, other) > 0; });
}

std::optional<std::string> Rule::GetWord(const PuzzleInfo& info) const {
    const std::string name = displayName();
    const auto spelledFrom = [&](AlphabetType type) {
        // A copy, so the filters leave the puzzle's pool intact and the fallback below can start
        // afresh.
        WordHelper words = info.wordHelper;
        words.GetAllWordsOfLength(letterCount)
            .RemoveWordsWithoutLetters(GetAlphabet(type, info, name));
        return words;
    };
    const bool isAnswer = info.puzzle.empty();
    // A longer word after the answer may use any letters, since its likeness to the answer is what
    // counts. Letters keep to the rule's alphabet throughout.
    WordHelper candidates =
        spelledFrom(isAnswer || letterCount < 2 ? alphabet : AlphabetType::Full);
    if (!isAnswer) KeepClosest(candidates, info.puzzle.front());
    if (candidates.GetWordCount() == 0 && letterCount != 1) {
        LogInDevelopment(name + ": No words available!");
        return std::nullopt;
    }
    // Only a rule for a letter gets here without candidates. It then draws from the full alphabet,
    // among the letters still in the pool, with a question mark as the last resort.
    const std::string word =
        candidates.GetWordCount() > 0 ? candidates.Get() : spelledFrom(AlphabetType::Full).Get("?");
    LogInDevelopment(fmt::format("Generated {} with rule {}.", word, name));
    return word;
}

std::string Rule::displayName() const {
    if (letterCount <= 0) return "Error!";
    if (letterCount == 1) return fmt::format("Letter using the {} alphabet.", EnumName(alphabet));
    return fmt::format("{} letter word using the {} alphabet", letterCount, EnumName(alphabet));
}

void Rule::Describe(JsonFields& f) {
    f.ByName("alphabet", alphabet);
    f("letterCount", letterCount);
}

}  // namespace Tumo::Progression

/*
 * Keeps a working list of words that callers narrow, extend and sort through chained calls, then
 * draw from. The filters state a condition for removal and share RemoveAllWords, which keeps the
 * order of the rest; the sorts share SortBy in the same way. Each of these changes the list
 * itself, so later calls see only what earlier ones left. Reset starts again from the narrated
 * words.
 */
#include "game/foundation/words/word_helper.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "game/foundation/current_language.h"
#include "game/foundation/words/narration_manifest.h"
#include "game/foundation/words/word_text.h"
#include "platform/core/random.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

namespace Tamrion::Helpers {
namespace {

// Matches parts anywhere in the word. With no parts it is false, so GetAllWordsWithLetters then
// empties the list and RemoveWordsWithLetters leaves it whole.
bool ContainsAny(const std::string& word, const WordHelper::Words& parts) {
    return std::ranges::any_of(parts,
                               [&](const auto& part) { return Strings::Contains(word, part); });
}

// Asks only whether each letter occurs in the alphabet, not how often: "abba" is spelt with "a"
// and "b".
bool IsSpeltWith(const WordHelper::Words& letters, const WordHelper::Words& alphabet) {
    return std::ranges::all_of(
        letters, [&](const auto& letter) { return std::ranges::count(alphabet, letter) > 0; });
}

}  // namespace

std::string WordHelper::GetWordsAsCSV() const {
    return Extensions::ToCSV(words_);
}

std::string WordHelper::ToString() const {
    return fmt::format("WordHelper: {} words in list:\n{}", GetWordCount(), GetWordsAsCSV());
}

void WordHelper::Reset() {
    // Copies the shared list, so filtering here does not alter the narration manifest.
    words_ = NarratedWords(CurrentOrDeviceLanguage());
}

WordHelper& WordHelper::SetWords(Words words) {
    words_ = std::move(words);
    return *this;
}

WordHelper& WordHelper::AddWords(Words words) {
    for (std::string& word : words) {
        // Searches the growing list, so a word repeated within the argument is also added just
        // once.
        if (std::ranges::find(words_, word) == words_.end()) words_.push_back(std::move(word));
    }
    return *this;
}

WordHelper& WordHelper::RemoveWords(Words words) {
    for (const std::string& word : words) {
        const auto found = std::ranges::find(words_, word);
        // Takes out one occurrence for each word given; a word that is not in the list is passed
        // over.
        if (found != words_.end()) words_.erase(found);
    }
    return *this;
}

WordHelper& WordHelper::RemoveAllWords(const std::function<bool(const std::string&)>& condition) {
    // Works from the back, so the kept words gather at the end and the leftover front is erased.
    // Removing "b" from "a", "b", "c" packs "a", "c" into the last two places, and keptEnd.base()
    // points at that "a".
    const auto keptEnd = std::remove_if(words_.rbegin(), words_.rend(), condition);
    words_.erase(words_.begin(), keptEnd.base());
    return *this;
}

WordHelper& WordHelper::RemoveWordsLessThanLength(int length) {
    return RemoveAllWords([=](const auto& word) { return Unicode::Length(word) < length; });
}

WordHelper& WordHelper::RemoveWordsGreaterThanLength(int length) {
    return RemoveAllWords([=](const auto& word) { return Unicode::Length(word) > length; });
}

WordHelper& WordHelper::RemoveWordsOfLength(int length) {
    return RemoveAllWords([=](const auto& word) { return Unicode::Length(word) == length; });
}

// Narrows the list to words of this length and returns the helper, not a separate list.
WordHelper& WordHelper::GetAllWordsOfLength(int length) {
    return RemoveAllWords([=](const auto& word) { return Unicode::Length(word) != length; });
}

WordHelper& WordHelper::GetAllWordsWithLetters(const Words& letters) {
    return RemoveAllWords([&](const auto& word) { return !ContainsAny(word, letters); });
}

WordHelper& WordHelper::RemoveWordsWithLetters(const Words& letters) {
    return RemoveAllWords([&](const auto& word) { return ContainsAny(word, letters); });
}

WordHelper& WordHelper::RemoveWordsWithLetters(std::u32string_view letters) {
    return RemoveWordsWithLetters(Strings::Characters(Unicode::Encode(letters)));
}

WordHelper& WordHelper::RemoveWordsWithLetters(std::string_view lettersCSV) {
    std::u32string letters;
    // Takes the first character of each item: "a,,bc" gives the letters "ab".
    for (const std::string& item : Strings::Split(lettersCSV, ",", Strings::EmptyParts::Drop))
        letters += Unicode::First(item);
    return RemoveWordsWithLetters(letters);
}

// Keeps words that have every given letter, whatever else they contain: for "ab", "cab" stays and
// "cat" goes.
WordHelper& WordHelper::RemoveWordsWithoutLetters(std::u32string_view letters) {
    const Words needed = Strings::Characters(Unicode::Encode(letters));
    return RemoveAllWords(
        [&](const auto& word) { return !IsSpeltWith(needed, Strings::Characters(word)); });
}

// The other way round from the overload above: keeps words made up of the given letters alone. For
// "a" and "b", "abba" stays and "cab" goes because of its "c".
WordHelper& WordHelper::RemoveWordsWithoutLetters(const Words& letters) {
    return RemoveAllWords(
        [&](const auto& word) { return !IsSpeltWith(Strings::Characters(word), letters); });
}

// A word at exactly the given distance stays.
WordHelper& WordHelper::RemoveWordsGreaterThanLevenshteinDistance(std::string comparison,
                                                                  int distance) {
    return RemoveAllWords(
        [&](const auto& word) { return GetLevenshteinDistance(word, comparison) > distance; });
}

// Counts words up to the distance, not just those exactly at it, and leaves the list unchanged.
int WordHelper::CountWordsOfLevenshteinDistance(std::string_view comparison, int distance) const {
    return std::ranges::count_if(words_, [&](const auto& word) {
        return GetLevenshteinDistance(word, comparison) <= distance;
    });
}

WordHelper& WordHelper::SortByWordLength() {
    return SortBy(Unicode::Length);
}

WordHelper& WordHelper::SortByLevenshteinDistanceToWord(std::string comparison) {
    return SortBy([&](const auto& word) { return GetLevenshteinDistance(word, comparison); });
}

// Sorts from the smallest measure to the largest.
WordHelper& WordHelper::SortBy(const std::function<int(const std::string&)>& measure) {
    std::multimap<int, std::string> sorted;  // Measures each word once, and keeps equals in order.
    for (const std::string& word : words_) sorted.emplace(measure(word), word);
    // Emptied only after every word is measured, so a measure that throws leaves the list as it
    // was.
    words_.clear();
    for (auto& [size, word] : sorted) words_.push_back(std::move(word));
    return *this;
}

std::string WordHelper::Get() const {
    return Random::Pick(words_);
}

std::optional<std::string> WordHelper::TryGet() const {
    return words_.empty() ? std::nullopt : std::optional(Get());
}

// The list must not be empty; TryGet is the call that allows for that.
std::string WordHelper::GetAndRemove() {
    const auto drawn = words_.begin() + Random::Index(words_.size());
    // Moved out before the erase, which ends the element's life.
    std::string word = std::move(*drawn);
    words_.erase(drawn);
    return word;
}

// Counts the fewest letters to insert, delete or change, using one row of the usual table. It
// compares code points, so upper and lower case differ. From "ab" to "b" the row goes from 0, 1 to
// 1, 1 and then 2, 1, which gives 1.
int WordHelper::GetLevenshteinDistance(std::string_view from, std::string_view to) {
    const std::u32string target = Unicode::Decode(to);
    // From the letters of `from` so far to each beginning of the target.
    std::vector<int> row(target.size() + 1);
    // From no letters, reaching the first j letters of the target takes j insertions.
    std::iota(row.begin(), row.end(), 0);
    for (char32_t letter : Unicode::Decode(from)) {
        // The diagonal is the previous row's value one place to the left, saved before it is
        // overwritten.
        int diagonal = row[0]++;
        for (std::size_t j = 1; j < row.size(); j++) {
            const int changed = diagonal + (letter == target[j - 1] ? 0 : 1);
            diagonal = row[j];
            // The least of deleting the letter, inserting the target's letter, and changing or
            // matching.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, changed});
        }
    }
    return row.back();
}

}  // namespace Tamrion::Helpers

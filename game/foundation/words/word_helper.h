#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamrion::Helpers {

/// Narrows its own copy of a list of words, step by step, to draw one from what is left. Words
/// keep their order, and are compared exactly.
///
///     WordHelper().GetAllWordsOfLength(3).RemoveWordsWithLetters(U"qx").Get("cat")
class WordHelper {
public:
    using Words = std::vector<std::string>;

    /// With all the words of the current language.
    WordHelper() { Reset(); }
    explicit WordHelper(Words words) : words_(std::move(words)) {}

    const Words& words() const { return words_; }
    int GetWordCount() const { return static_cast<int>(words_.size()); }
    std::string GetWordsAsCSV() const;
    std::string ToString() const;

    /// Back to all the words of the current language.
    void Reset();
    WordHelper& SetWords(Words words);
    /// Those that it does not have yet.
    WordHelper& AddWords(Words words);
    /// One occurrence of each.
    WordHelper& RemoveWords(Words words);
    /// The condition sees the words from the last to the first.
    WordHelper& RemoveAllWords(const std::function<bool(const std::string&)>& condition);

    WordHelper& RemoveWordsLessThanLength(int length);
    WordHelper& RemoveWordsGreaterThanLength(int length);
    WordHelper& RemoveWordsOfLength(int length);
    // The filters named Get keep what they name.
    WordHelper& GetAllWordsOfLength(int length);
    WordHelper& GetAllWordsLessThanOrEqualToLength(int length) {
        return RemoveWordsGreaterThanLength(length);
    }
    WordHelper& GetAllWordsLessThanLength(int length) {
        return RemoveWordsGreaterThanLength(length - 1);
    }
    WordHelper& GetAllWordsGreaterThanOrEqualToLength(int length) {
        return RemoveWordsLessThanLength(length);
    }
    WordHelper& GetAllWordsGreaterThanLength(int length) {
        return RemoveWordsLessThanLength(length + 1);
    }

    /// These go by whether a word contains any of them.
    WordHelper& GetAllWordsWithLetters(const Words& letters);
    WordHelper& RemoveWordsWithLetters(const Words& letters);
    WordHelper& RemoveWordsWithLetters(std::u32string_view letters);
    /// From "b,d": the first character of each item counts.
    WordHelper& RemoveWordsWithLetters(std::string_view lettersCSV);
    /// Keeps the words that contain all of these characters.
    WordHelper& RemoveWordsWithoutLetters(std::u32string_view letters);
    /// Keeps the words that are spelt with nothing but these. A digraph matches nothing.
    WordHelper& RemoveWordsWithoutLetters(const Words& letters);

    /// These go by whether a word is within the distance, not exactly at it.
    WordHelper& RemoveWordsGreaterThanLevenshteinDistance(std::string comparison, int distance);
    WordHelper& GetWordsOfLevenshteinDistance(std::string comparison, int distance) {
        return RemoveWordsGreaterThanLevenshteinDistance(std::move(comparison), distance);
    }
    int CountWordsOfLevenshteinDistance(std::string_view comparison, int distance) const;

    /// Both are stable, and put the least first.
    WordHelper& SortByWordLength();
    WordHelper& SortByLevenshteinDistanceToWord(std::string comparison);

    // Draws, from the shared generator. With no words left, the plain forms throw ArgumentError.
    std::string Get() const;
    std::string Get(std::string fallback) const { return words_.empty() ? fallback : Get(); }
    std::optional<std::string> TryGet() const;
    std::string GetAndRemove();
    std::string GetAndRemove(std::string fallback) {
        return words_.empty() ? fallback : GetAndRemove();
    }

    /// How many letters must be added, dropped or changed to turn one into the other.
    static int GetLevenshteinDistance(std::string_view from, std::string_view to);

private:
    WordHelper& SortBy(const std::function<int(const std::string&)>& measure);

    Words words_;
};

}  // namespace Tamrion::Helpers

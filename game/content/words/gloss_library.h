#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One line of a language's word list.
struct Gloss {
    std::string word;
    /// From 1 to 15; -1 if the list does not say.
    int frequencyOfUse = -1;

    bool operator==(const Gloss& other) const { return word == other.word; }
};

/// A word list that is narrowed by a chain of filters. Each keeps its words in their order; those
/// on vowels go by the current language.
class GlossLibrary final {
public:
    std::vector<Gloss> glossLibrary;

    GlossLibrary& GetAllWordsWhereCountIsExactly(int count);
    /// At least, and at most, so many letters.
    GlossLibrary& GetAllWordsWhereCountIsLargerThan(int count);
    GlossLibrary& GetAllWordsWhereCountIsLessThan(int count);
    GlossLibrary& GetAllWordsMathingFrequenzyOfUse(int minFrequenzy, int maxFrequenzy);
    GlossLibrary& GetAllWordsContaining(std::string_view vocal);
    /// The letters are one piece of text, not a set.
    GlossLibrary& ExcludeWordsContainingLetters(std::string_view vocal);
    GlossLibrary& ExcludeWord(std::string_view word);
    GlossLibrary& GetAllWordsWithXNumberOfVowels(int x);
    /// Words that have this vowel, and none that the alphabet lists before it.
    GlossLibrary& GetAllWordsContainingVowelAsFirst(std::string_view vocal);
    /// Counted from 0.
    GlossLibrary& GetAllWordsContainingVowelAtFirstIndexOf(int index);

    int size() const { return static_cast<int>(glossLibrary.size()); }
    /// Throws ArgumentError outside the list.
    const std::string& Get(int index) const;

private:
    GlossLibrary& Keep(const auto& condition);
};

/// Reads word lists: a word on each line, and optionally a comma and its frequency.
namespace ReadTxt {

/// From a resource. What goes wrong is logged, and gives nothing.
std::optional<GlossLibrary> Load(const std::string& filePath);
/// Throws FormatError for a frequency that is no whole number.
GlossLibrary Parse(std::string_view text);

}  // namespace ReadTxt

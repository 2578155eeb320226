/*
 * Reads word lists and narrows them by chained filters. ReadTxt::Load fetches the text and Parse
 * turns its lines into a GlossLibrary, from which the filters then erase words through Keep. A
 * filter changes the library itself and returns a reference to it, so copy the library first if
 * the full list is needed again. Filters judge each word by itself, so their order does not affect
 * which words remain.
 */
#include "game/content/words/gloss_library.h"

#include "game/content/localization/localization_manager.h"
#include "game/foundation/words/vowels.h"
#include "platform/core/log.h"
#include "platform/scene/resources.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

GlossLibrary& GlossLibrary::Keep(const auto& condition) {
    // The filters state what stays, while erase_if wants what goes, hence the negation.
    std::erase_if(glossLibrary, [&](const Gloss& gloss) { return !condition(gloss); });
    return *this;
}

GlossLibrary& GlossLibrary::GetAllWordsWhereCountIsExactly(int count) {
    // The string's own size would count bytes, and so an accented letter in UTF-8 more than once.
    return Keep([&](const Gloss& gloss) { return Unicode::Length(gloss.word) == count; });
}

GlossLibrary& GlossLibrary::GetAllWordsWhereCountIsLargerThan(int count) {
    // The bound itself is included: with 4, words of four letters stay both here and in the next
    // filter.
    return Keep([&](const Gloss& gloss) { return Unicode::Length(gloss.word) >= count; });
}

GlossLibrary& GlossLibrary::GetAllWordsWhereCountIsLessThan(int count) {
    return Keep([&](const Gloss& gloss) { return Unicode::Length(gloss.word) <= count; });
}

GlossLibrary& GlossLibrary::GetAllWordsMathingFrequenzyOfUse(int minFrequenzy, int maxFrequenzy) {
    return Keep([&](const Gloss& gloss) {
        // Both ends are included. A word without a frequency has -1, so a range from 1 to 15 drops
        // it.
        return minFrequenzy <= gloss.frequencyOfUse && gloss.frequencyOfUse <= maxFrequenzy;
    });
}

GlossLibrary& GlossLibrary::GetAllWordsContaining(std::string_view vocal) {
    return Keep([&](const Gloss& gloss) { return Strings::Contains(gloss.word, vocal); });
}

GlossLibrary& GlossLibrary::ExcludeWordsContainingLetters(std::string_view vocal) {
    // Given "ch", "chat" goes but "cahier" stays.
    return Keep([&](const Gloss& gloss) { return !Strings::Contains(gloss.word, vocal); });
}

GlossLibrary& GlossLibrary::ExcludeWord(std::string_view word) {
    return Keep([&](const Gloss& gloss) { return !Strings::EqualsIgnoringCase(gloss.word, word); });
}

GlossLibrary& GlossLibrary::GetAllWordsWithXNumberOfVowels(int x) {
    const Language language = LocalizationManager::GetLanguage();
    return Keep([&](const Gloss& gloss) {
        return std::ssize(StringExtensionMethods::GetAllVowels(gloss.word, language)) == x;
    });
}

GlossLibrary& GlossLibrary::GetAllWordsContainingVowelAsFirst(std::string_view vocal) {
    const auto vowels = LocalizationManager::RequireAlphabet(LocalizationManager::GetLanguage())
                            .GetVowelsIncludingVariants();
    return Keep([&](const Gloss& gloss) {
        const std::string word = Unicode::ToLower(gloss.word);
        // This searches the alphabet's list, not the word from its start. If the vowels are listed
        // as a, e, i, "bike" is kept for "e" and not for "i". Only the word is put in lower case,
        // so `vocal` must be written as in the list.
        const auto first = std::ranges::find_if(
            vowels, [&](const std::string& vowel) { return Strings::Contains(word, vowel); });
        return first != vowels.end() && *first == vocal;
    });
}

GlossLibrary& GlossLibrary::GetAllWordsContainingVowelAtFirstIndexOf(int index) {
    const Language language = LocalizationManager::GetLanguage();
    return Keep([&](const Gloss& gloss) {
        const auto letters = Strings::Characters(gloss.word);
        const auto first = std::ranges::find_if(letters, [&](const std::string& letter) {
            return StringExtensionMethods::IsVowel(letter, language);
        });
        // Counts whole characters, not bytes: "chat" matches 2. A word without vowels matches no
        // index.
        return first != letters.end() && first - letters.begin() == index;
    });
}

const std::string& GlossLibrary::Get(int index) const {
    if (index < 0 || index >= size()) throw ArgumentError("The glossary has no such word");
    // The reference points into the list, so a filter run afterwards may invalidate it.
    return glossLibrary[index].word;
}

GlossLibrary ReadTxt::Parse(std::string_view text) {
    GlossLibrary glossary;
    int lineNumber = 0;
    // Without this replacement, a "\r" would stay at the end of each line from a Windows file and
    // become part of its word or frequency.
    for (const std::string& line : Strings::Split(Strings::Replace(text, "\r\n", "\n"), "\n")) {
        lineNumber++;
        const auto fields = Strings::Split(line, ",");
        // "chat,7" gives a word with frequency 7 and "chat" one with -1. "chat,7,x" is logged and
        // costs only that line, but "chat,often" throws and ends the whole list.
        if (fields.size() > 2) {
            Log::Info("Error on Line: {}", lineNumber);
        } else if (fields.size() < 2) {
            glossary.glossLibrary.push_back({line});
        } else if (const auto frequency = Strings::ParseInt(fields[1])) {
            glossary.glossLibrary.push_back({fields[0], *frequency});
        } else {
            throw FormatError(fmt::format("Line {}: the frequency is no whole number", lineNumber));
        }
    }
    return glossary;
}

std::optional<GlossLibrary> ReadTxt::Load(const std::string& filePath) try {
    const auto text = Resources::LoadText(filePath);
    // Thrown so that a missing list takes the same way out, through the log, as one that cannot be
    // parsed.
    if (!text) throw Error("There is no such word list");
    return Parse(*text);
} catch (const Error& error) {
    Log::Info("{}: {}", filePath, error.what());
    return {};
}

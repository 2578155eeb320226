/*
 * Records which letters and words a child has met, in six sorted lists. An update picks the list,
 * and See either renews the entry's time or adds a new entry; only an addition needs the list
 * sorted again. Letters are told apart by case, words are not. A single letter that arrives as a
 * word goes to the vowels or consonants.
 */
#include "game/save/report/report_lists.h"

#include <algorithm>

#include "game/foundation/words/alphabet.h"
#include "platform/core/log.h"
#include "platform/storage/json.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

namespace {

using List = ReportLists::List;
using Compare = int (*)(std::string_view, std::string_view);

void Sort(List& list, Compare compare) {
    std::ranges::stable_sort(list, [&](const ReportWord& a, const ReportWord& b) {
        return compare(a.word, b.word) < 0;
    });
}

/// Notes that it was seen just now. True if it is new to the list.
bool See(List& list, const std::string& word, Compare compare) {
    // Read once, so that a new entry has the same time as first and last meeting.
    const DateTime now = DateTime::Now();
    for (ReportWord& entry : list) {
        if (compare(entry.word, word) != 0) continue;
        // The first meeting stays as it was, since the report orders its lists by it.
        entry.lastSeen = now;
        return false;
    }
    list.push_back({word, now, now});
    return true;
}

void SeeLetter(List& list, const std::string& letter) {
    if (See(list, letter, Strings::CompareOrdinal)) list = ReportLists::sortAllUppercaseFirst(list);
}

void SeeWord(List& list, const std::string& word, Compare order) {
    // Being the same word is always judged without case; the given comparison decides only the
    // order.
    if (See(list, word, Strings::CompareIgnoringCase)) Sort(list, order);
}

bool IsVowel(const std::string& letter, Language language) {
    const auto alphabet = Alphabet::Find(language);
    // In a language without an alphabet, every letter counts as a consonant. Both callers pass the
    // letter in lower case.
    return alphabet && std::ranges::count(alphabet->GetVowelsIncludingVariants(), letter) > 0;
}

}  // namespace

Json ReportWord::toHashtable() const {
    // The times become text here, to the second, while Describe hands over the DateTime values
    // themselves.
    constexpr std::string_view form = "yyyy/MM/dd HH.mm.ss";
    return {{"word", word},
            {"firstFound", firstFound.Format(form)},
            {"lastSeen", lastSeen.Format(form)}};
}

void ReportWord::Describe(JsonFields& f) {
    f("word", word);
    f("firstFound", firstFound);
    f("lastSeen", lastSeen);
}

void ReportLists::UpdateVowelsPlayedWith(const std::string& vowel) {
    SeeLetter(vowelsPlayedWith, vowel);
}

void ReportLists::UpdateConsonantsPlayedWith(const std::string& consonant) {
    SeeLetter(consonantsPlayedWith, consonant);
}

void ReportLists::UpdateWordsPlayedWith(const std::string& word, Language language) {
    const std::string lower = Unicode::ToLower(word);
    if (Unicode::Length(lower) != 1)
        return SeeWord(wordsPlayedWith, lower, Strings::CompareOrdinal);
    // The letter is stored in lower case, so "A" and "a" played as words are one entry.
    SeeLetter(IsVowel(lower, language) ? vowelsPlayedWith : consonantsPlayedWith, lower);
}

void ReportLists::UpdateWordsTested(const std::string& word, Language language) {
    if (word.empty()) return Log::Error("Word is null or empty");
    if (Strings::Contains(word, " ")) return Log::Error("Word cannot include spaces");
    const std::string lower = Unicode::ToLower(word);
    if (Unicode::Length(word) != 1)
        return SeeWord(wordsTested, lower, Strings::CompareIgnoringCase);
    // Lower case serves only to find the list. The letter keeps its case, so "A" and "a" tested
    // are two entries.
    SeeLetter(IsVowel(lower, language) ? vowelsTested : consonantsTested, word);
}

List ReportLists::sortAllUppercaseFirst(List list) {
    Sort(list, Strings::CompareOrdinal);
    // Plain ordinal order puts É after b, because its code is higher. From A, b, É this makes A,
    // É, b: the capitals move ahead, and both groups stay sorted.
    std::ranges::stable_partition(
        list, [](const ReportWord& entry) { return Unicode::IsUpper(Unicode::First(entry.word)); });
    return list;
}

void ReportLists::DescribeReportLists(JsonFields& f) {
    f("vowelsPlayedWith", vowelsPlayedWith);
    f("consonantsPlayedWith", consonantsPlayedWith);
    f("wordsPlayedWith", wordsPlayedWith);
    f("vowelsTested", vowelsTested);
    f("consonantsTested", consonantsTested);
    f("wordsTested", wordsTested);
}

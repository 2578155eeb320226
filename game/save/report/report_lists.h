#pragma once

#include <string>
#include <vector>

#include "game/foundation/language.h"
#include "platform/calendar/date_time.h"
#include "platform/storage/json_fwd.h"

/// A letter or word that a child has met, and when, in local time.
struct ReportWord {
    std::string word;
    DateTime firstFound;
    DateTime lastSeen;

    /// As a key-value table of texts.
    Json toHashtable() const;
    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);
};

/// What a child has played with and been tested on, each letter or word once, for the parents.
struct ReportLists {
    using List = std::vector<ReportWord>;

    List vowelsPlayedWith, consonantsPlayedWith, wordsPlayedWith;
    List vowelsTested, consonantsTested, wordsTested;

    void UpdateVowelsPlayedWith(const std::string& vowel);
    void UpdateConsonantsPlayedWith(const std::string& consonant);
    /// These two put a single letter among the language's vowels or consonants instead.
    void UpdateWordsPlayedWith(const std::string& word, Language language);
    void UpdateWordsTested(const std::string& word, Language language);

    static List sortAllUppercaseFirst(List list);

    void DescribeReportLists(JsonFields& f);
};

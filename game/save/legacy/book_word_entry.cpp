/*
 * Converts a book word to and from the table of the oldest saves and prints it to the log.
 * Describe serves both directions.
 */
#include "game/save/legacy/book_word_entry.h"

#include "platform/core/log.h"
#include "platform/storage/json.h"

Json BookWordEntry::ToHashtable() const {
    return ToJson(*this);
}

// A whole new entry is read before it is assigned, so a table that throws leaves this one as it
// was.
void BookWordEntry::FromHashtable(const Json& table) {
    *this = FromJson<BookWordEntry>(table);
}

void BookWordEntry::PrintBookWord() const {
    Log::Info(
        "{} page: {} buttonIndex: {} isSolved: {} finderTag: {} chapterIndex: {} postBookWord: {}",
        word, pageNumber, buttonIndex, isSolved ? "True" : "False", finderTag, chapterIndex,
        postBookWord ? "True" : "False");
}

void BookWordEntry::Describe(JsonFields& f) {
    const auto required = [&](std::string_view key, auto& member) {
        // Checked in reading only; the two texts go without it.
        if (f.isReading() && !f.Has(key)) f.Fail(key, "it is missing");
        f(key, member);
    };
    f("word", word);
    required("pageNumber", pageNumber);
    // The stored keys differ from the members in places and must stay as they are, or old tables
    // no longer load.
    required("wordIndex", buttonIndex);
    required("solved", isSolved);
    f("finderTag", finderTag);
    required("worldIndex", chapterIndex);
    required("skipMapWord", postBookWord);
}

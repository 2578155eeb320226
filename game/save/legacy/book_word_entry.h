#pragma once

#include <string>

#include "platform/storage/json_fwd.h"

/// A book word and its progress, as the oldest saves kept them.
struct BookWordEntry {
    std::string word;
    int pageNumber = 0;
    int buttonIndex = 0;
    bool isSolved = false;
    std::string finderTag;
    int chapterIndex = 0;
    bool postBookWord = false;

    Json ToHashtable() const;
    /// Throws FormatError if a number or a flag is missing or of another type.
    void FromHashtable(const Json& table);
    void PrintBookWord() const;

    /// By the keys of its table.
    void Describe(JsonFields& f);
};

#pragma once

#include <functional>
#include <limits>
#include <string>

#include "platform/storage/json_fwd.h"

/// A word of the story book, which the child finds in a level and solves in the book; or one that
/// the game has made up for a child who has found them all. Its GUID is its identity.
class BookWord final {
public:
    static constexpr int postBookPriority = std::numeric_limits<int>::max();

    std::string guid;
    std::string word;
    /// From 0.
    int chapterIndex = 0;
    int pageNumber = 0;
    /// Missions take the words with the lowest first.
    int priority = 0;

    BookWord() = default;
    explicit BookWord(std::string guid) : guid(std::move(guid)) {}
    BookWord(std::string guid, std::string word, int chapterIndex, int pageNumber, int priority);

    /// A number given as -1 stays as it is.
    void Init(std::string word, int chapterIndex, int pageNumber, int priority);
    bool IsPostBookWord() const { return priority == postBookPriority; }

    bool operator==(const BookWord& other) const { return guid == other.guid; }
    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);
};

template <>
struct std::hash<BookWord> {
    std::size_t operator()(const BookWord& word) const { return hash<string>()(word.guid); }
};

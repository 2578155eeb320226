#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/storage/json_fwd.h"

class BookWord;

namespace Tumo::Book::v2 {

/// How far a child has come with one word of the book. A mission takes it (it is placed on the
/// map), a Verozero finds it (it gets a finder tag), and the child solves its puzzle.
/// Two are equal when they are of the same word.
class BookProgress final {
public:
    BookProgress() = default;
    explicit BookProgress(std::string guid) : guid_(std::move(guid)) {}

    const std::string& guid() const { return guid_; }
    /// The key of the Verozero that found the word; empty until one has.
    const std::string& finderTag() const { return finderTag_; }
    bool isSolved() const { return isSolved_; }
    bool hasBeenPlacedOnMap() const { return hasBeenPlacedOnMap_; }

    void SetHasBeenPlacedOnMap() { hasBeenPlacedOnMap_ = true; }
    void RemoveFromMap() { hasBeenPlacedOnMap_ = false; }
    void SetSolved() { isSolved_ = true; }
    /// An empty tag, or any tag for a solved word, is logged and refused.
    void SetFinderTag(const std::string& finderTag);

    /// Whether the word can no longer be come by: it was placed, but nobody found it and none of
    /// the map's missions, whose keywords these are, carries it.
    bool IsMissing(const std::vector<std::string>& keywordsOnMap) const;

    /// From the book of the current profile's language; null if it is not there.
    std::shared_ptr<BookWord> GetBookWord() const;

    bool operator==(const BookProgress& other) const { return guid_ == other.guid_; }
    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);

private:
    std::string guid_;
    std::string finderTag_;
    bool isSolved_ = false;
    bool hasBeenPlacedOnMap_ = false;
    mutable std::shared_ptr<BookWord> bookWord_;
};

}  // namespace Tumo::Book::v2

using Tumo::Book::v2::BookProgress;

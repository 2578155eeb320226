#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

/// Any JSON value; an object keeps its members in order.
using Json = nlohmann::ordered_json;

/// What a record's `void Describe(JsonFields& f)` lists its members to. See json.h.
class JsonFields;
class JsonReader;
class JsonWriter;

/// The members of an object read that its record does not list, as a later version may have
/// written them, kept to be written again. A record keeps them by having one named `later`, which
/// the reading fills and the writing writes out (json.h). Copies share them, and nothing changes
/// them.
class LaterMembers {
public:
    bool empty() const { return !members_; }
    bool operator==(const LaterMembers& other) const;

private:
    friend class JsonFields;
    std::shared_ptr<const Json> members_;
};

/// The items that a file holds past the length of a StoredArray, kept in the same way.
class LaterItems {
public:
    /// In reading, the items of the list from that one on.
    void Keep(const std::vector<JsonReader>& items, std::size_t first);
    /// In writing, after the others.
    void WriteAfter(JsonWriter list) const;

private:
    std::shared_ptr<const Json> items_;
};

/// An array of a fixed length as a file that only this program writes holds it, such as a save
/// (JsonOptions::strict). Every version wrote it whole, so a strict reading refuses a shorter one;
/// a longer one may be a later version's, and the items past its length are kept in `later`, to be
/// written again after its own. A strict reading refuses a plain std::array, which cannot keep
/// them.
template <class T, std::size_t count>
struct StoredArray : std::array<T, count> {
    StoredArray() : std::array<T, count>{} {}
    template <std::convertible_to<T>... Items>
        requires(sizeof...(Items) == count)
    StoredArray(Items... items) : std::array<T, count>{items...} {}

    LaterItems later;
};

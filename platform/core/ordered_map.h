#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "platform/core/error.h"

/// A map that keeps its entries in the order they were first set. No look-up adds an entry.
/// As with a vector, adding or removing one ends pointers to the others.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }

    /// Adds an entry at the end, or replaces the value where it stands.
    Value& Set(const Key& key, Value value) {
        if (Value* present = Find(key)) return *present = std::move(value);
        positions_.emplace(key, entries_.size());
        return entries_.emplace_back(key, std::move(value)).second;
    }

    /// The key's value, after adding a default one if there was none.
    Value& GetOrAdd(const Key& key) { return Contains(key) ? At(key) : Set(key, Value()); }

    /// Null if there is none.
    const Value* Find(const auto& key) const {
        const auto found = positions_.find(key);
        return found == positions_.end() ? nullptr : &entries_[found->second].second;
    }
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// Throws ArgumentError if there is none.
    const Value& At(const auto& key) const {
        if (const Value* value = Find(key)) return *value;
        throw ArgumentError("The key is not in the map");
    }
    Value& At(const auto& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    bool Contains(const auto& key) const { return positions_.contains(key); }

    /// Whether there was one.
    bool Remove(const auto& key) {
        const auto found = positions_.find(key);
        if (found == positions_.end()) return false;
        const std::size_t removed = found->second;
        positions_.erase(found);
        entries_.erase(entries_.begin() + removed);
        for (auto& [other, position] : positions_) position -= position > removed;
        return true;
    }

    void Clear() { *this = {}; }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    /// The order counts.
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<value_type> entries_;
    std::map<Key, std::size_t, std::less<>> positions_;
};

#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/error.h"
#include "platform/scene/resources.h"

namespace ORVO::Core {

/// An asset that lists other assets, each at most once. T has a `name`.
template <class T>
class AssetCollection : public DataAsset {
public:
    using Item = std::shared_ptr<T>;

    std::string name;
    /// A hint to its users; nothing here enforces it.
    bool isReadOnly = false;

    int count() const { return static_cast<int>(items.size()); }
    bool Contains(const Item& item) const { return std::ranges::find(items, item) != items.end(); }

    void Add(Item item) {
        if (Contains(item))
            throw ArgumentError("Item " + item->name +
                                " is already contained by asset collection " + name);
        items.push_back(std::move(item));
    }
    /// Whether it was there.
    bool Remove(Item item) { return std::erase(items, item) > 0; }
    void Clear() { items.clear(); }

    void CopyTo(std::span<Item> array, std::size_t arrayIndex) const {
        if (arrayIndex > array.size() || array.size() - arrayIndex < items.size())
            throw ArgumentError("The items do not fit");
        std::ranges::copy(items, array.subspan(arrayIndex).begin());
    }

    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

protected:
    std::vector<Item> items;
};

}  // namespace ORVO::Core

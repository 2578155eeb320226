#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/random.h"

namespace ExtensionMethods {

/// In place. It neither follows a level's seed nor disturbs what does.
void Shuffle(auto& items) {
    Random::Fresh().Shuffle(items);
}

/// The last so many, the newest first. If there are fewer it warns, and gives them all.
template <class T>
std::vector<T> GetLastEntires(const std::vector<T>& list, int count) {
    if (std::ssize(list) < count) Log::Warning("list count lower than n");
    return {list.rbegin(), list.rbegin() + std::clamp<std::ptrdiff_t>(count, 0, std::ssize(list))};
}

}  // namespace ExtensionMethods

namespace Utilities {

/// Mixes with the shared generator, so that the last item never stays last.
void randomizeOrder(auto& items) {
    const int count = static_cast<int>(std::size(items));
    for (int i = 0; i < count; i++) std::swap(items[i], items[Random::Range(0, count - 1)]);
}

/// The numbers from 0 up to `count`, mixed that way.
inline std::vector<int> randomIndexes(int count) {
    std::vector<int> indexes(count);
    std::iota(indexes.begin(), indexes.end(), 0);
    randomizeOrder(indexes);
    return indexes;
}

}  // namespace Utilities

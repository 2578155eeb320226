#pragma once

#include <algorithm>

/// Hints end once a child has solved so many locks of a kind.
inline constexpr int numberOfLocksValidFor = 3;

/// By the child's results in that kind of lock.
bool NeedsBeginnersHelp(const auto& results) {
    const auto solved = std::ranges::count_if(results, [](const auto& r) { return r->solved; });
    return solved < numberOfLocksValidFor;
}

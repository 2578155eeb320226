#pragma once

#include <cstddef>
#include <functional>

namespace Pipeline {

/// Calls `work` for each index below `count`, on all cores. After an exception no more are begun,
/// and that of the lowest index is thrown on.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace Pipeline

#pragma once

#include <string>

namespace Guid {

/// A random id like "3f2b8c1e-9d4a-4e6f-8a7b-5c0d1e2f3a4b". It never follows the game's seed.
std::string New();

}  // namespace Guid

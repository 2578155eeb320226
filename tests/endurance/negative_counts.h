#pragma once

#include <string>
#include <vector>

#include "platform/storage/json_fwd.h"

/// The counts in a save that are below 0, each with where it is, such as no play leaves.
std::vector<std::string> NegativeCounts(const Json& save);

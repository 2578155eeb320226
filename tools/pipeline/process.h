#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Pipeline {

/// Runs a program from the PATH, with no shell between, and gives what it wrote to its standard
/// output. If it fails, this throws with what it complained of.
std::string Run(const std::vector<std::string>& command, std::string_view input = {});

}  // namespace Pipeline

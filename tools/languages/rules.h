#pragma once

#include <filesystem>

#include "tools/languages/content.h"

namespace Languages {

/// Refuses a language in which a text would be missing or a child could get stuck.
void CheckRules(const Content& content, const Content& reference,
                const std::filesystem::path& assets);

}  // namespace Languages

#pragma once

#include <filesystem>
#include <string>

#include "tools/languages/content.h"
#include "tools/languages/script.h"
#include "tools/pipeline/cache.h"

namespace Languages {

/// Writes a language's narration and its meta below "AssetBundles", in the folder of resources.
/// The files of its "recordings" folder take the place of the clips that they are named after.
void WritePack(const Content& content, const Script& script, const std::string& appVersion,
               const std::filesystem::path& resources, const Pipeline::Cache& cache);

}  // namespace Languages

#pragma once

#include <filesystem>
#include <string>

#include "tools/languages/content.h"
#include "tools/pipeline/cache.h"

namespace Languages {

/// Writes what the game reads of a language below "LanguagePacks", in the folder of resources.
void WriteTextAssets(const Content& content, const std::filesystem::path& resources,
                     const Pipeline::Cache& cache);

/// The game reads this list of every language, even of one that has no content.
void WriteAudioKeys(const std::string& language, const std::filesystem::path& resources);

}  // namespace Languages

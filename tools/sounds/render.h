#pragma once

#include <string>

#include "tools/pipeline/cache.h"
#include "tools/sounds/recipe.h"

/// The recipe's sound as a FLAC file, from the cache if it is there. Throws SourceError.
std::string Render(const Recipe& recipe, const Pipeline::Cache& cache);

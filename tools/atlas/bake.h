#pragma once

#include <filesystem>
#include <vector>

#include "tools/atlas/drawing.h"

/// Makes `output` hold the atlases of these drawings and nothing else. Pictures are kept in `cache`
/// by content, which several builds may share at once.
void Bake(std::vector<Drawing> drawings, const std::filesystem::path& output,
          const std::filesystem::path& cache);

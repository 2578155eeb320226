#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/save/records/level.h"

/// All levels, from `assets/data/LevelCatalogue.json`.
class LevelCatalogue {
public:
    static const std::vector<std::shared_ptr<Level>>& levels();
    /// Null if there is none.
    static std::shared_ptr<Level> Find(int buildOrderIndex);
    static std::shared_ptr<Level> Find(std::string_view sceneName);
};

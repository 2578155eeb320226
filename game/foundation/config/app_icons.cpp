/*
 * Turns a list of sizes into sprites of the same number and order, so a caller can match them by
 * index; every supported size gets the same drawing.
 */
#include "game/foundation/config/app_icons.h"

#include <algorithm>

#include "platform/core/log.h"

std::vector<Sprite> AppIcons::ToArray(const std::vector<int>& sizes) const {
    std::vector<Sprite> icons;
    for (int size : sizes) {
        const bool supported = std::ranges::count(sizes_, size) > 0;
        if (!supported) Log::Error("App icon: {} not suppored!", size);
        icons.push_back(supported ? Sprite(drawing) : Sprite());
    }
    return icons;
}

#include "game/flow/map/map_manager.h"

namespace {
constexpr float secondsUntilCovered = 0.95f;
}

void MapManager::DestroyMapImageObject() {
    CallAfter(this, secondsUntilCovered, [this] {
        if (mapImageObject) mapImageObject->Destroy();
    });
}

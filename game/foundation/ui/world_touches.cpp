/*
 * Keeps one flag for whether the world takes touches, true to begin with.
 */
#include "game/foundation/ui/world_touches.h"

#include "platform/core/static.h"

namespace {

Static<bool> touchesOn{[] { return true; }};

}  // namespace

bool WorldTouches::Enabled() {
    return *touchesOn;
}

void WorldTouches::SetEnabled(bool enabled) {
    *touchesOn = enabled;
}

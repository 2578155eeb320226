/*
 * Derives the current orientation from the screen's size and keeps the requested one and the
 * permissions as plain values that do not affect it.
 */
#include "platform/device/orientation.h"

#include "platform/core/static.h"
#include "platform/render/screen.h"

namespace {

struct State {
    ScreenOrientation requested = ScreenOrientation::AutoRotation;
    Orientation::Permissions permissions;
};

Static<State> state;

}  // namespace

ScreenOrientation Orientation::current() {
    // A 1080 by 1920 screen is Portrait. A square one counts as LandscapeLeft, and the other two
    // directions are never reported.
    return Screen::width() < Screen::height() ? ScreenOrientation::Portrait
                                              : ScreenOrientation::LandscapeLeft;
}

ScreenOrientation Orientation::requested() {
    return state->requested;
}

void Orientation::Request(ScreenOrientation orientation) {
    state->requested = orientation;
}

const Orientation::Permissions& Orientation::permissions() {
    return state->permissions;
}

void Orientation::SetPermissions(const Permissions& permissions) {
    state->permissions = permissions;
}

/*
 * Holds the size and density of the drawing surface, and tells listeners when they change.
 */
#include "platform/render/screen.h"

#include <algorithm>

#include "platform/core/static.h"

namespace {

struct Surface {
    int width = 1280;
    int height = 720;
    float dpi = 0;

    bool operator==(const Surface&) const = default;
};

Static<Surface> surface;

}  // namespace

int Screen::width() {
    return surface->width;
}
int Screen::height() {
    return surface->height;
}
float Screen::dpi() {
    return surface->dpi;
}

void Screen::Resize(int width, int height, float dpi) {
    // At least one pixel each way keeps the aspect ratio from dividing by zero.
    const Surface resized{std::max(width, 1), std::max(height, 1), dpi};
    // The new values are stored before the event, so listeners read them.
    if (std::exchange(*surface, resized) != resized) onResized.Raise();
}

/*
 * Measures a pixel in world units; in perspective it steps one screen pixel up and takes the
 * distance.
 */
#include "platform/render/draw_list.h"

#include "platform/render/camera.h"

float DrawList::UnitsPerPixel(Vec3 point) const {
    const Camera* view = camera();
    if (!view) return 1;
    if (view->orthographic) return 2 * std::abs(view->orthographicSize) / view->pixelSize().y;
    return glm::distance(point, view->ScreenToWorld(view->WorldToScreen(point) + Vec3(0, 1, 0)));
}

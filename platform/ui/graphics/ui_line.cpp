/*
 * Draws a stroke through a list of points, its feather following the size of a pixel.
 */
#include "platform/ui/graphics/ui_line.h"

#include "platform/render/draw_list.h"

UiLine::UiLine(float width, Color color) {
    pickable = false;
    stroke_.SetWidth(width);
    SetColor(color);
}

void UiLine::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    Redraw();
}

void UiLine::SetStroke(Stroke stroke) {
    stroke_ = std::move(stroke);
    Redraw();
}

void UiLine::Draw(DrawList& list, const Mat4& toWorld, Color tint) {
    const float scale = glm::length(Vec3(toWorld[1]));
    if (scale == 0) return;
    const float feather = list.UnitsPerPixel(Vec3(toWorld[3])) / scale;
    // The feather is built into the mesh, so a changed one must ask for a redraw before the base
    // draws.
    if (std::exchange(feather_, feather) != feather) Redraw();
    Graphic::Draw(list, toWorld, tint);
}

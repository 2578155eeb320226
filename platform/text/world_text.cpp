/*
 * Wraps a text block that measures in points: rectangles are scaled to world units on the way out
 * and back on the way in, and Draw puts the same factor into the matrix.
 */
#include "platform/text/world_text.h"

#include <glm/ext/matrix_transform.hpp>

namespace {

Rect Scaled(const Rect& rect, float factor) {
    return {rect.min * factor, rect.max * factor};
}

}  // namespace

WorldText::WorldText(std::string text, float fontSize) {
    block_.text = std::move(text);
    block_.style.size = fontSize;
    block_.style.wrap = false;
}

Rect WorldText::area() const {
    return Scaled(block_.rect, worldUnitsPerPoint);
}

void WorldText::SetArea(const Rect& area) {
    block_.rect = Scaled(area, 1 / worldUnitsPerPoint);
}

Rect WorldText::localBounds() const {
    return Scaled(block_.bounds(), worldUnitsPerPoint);
}

Rect WorldText::localInkBounds() const {
    return Scaled(block_.inkBounds(), worldUnitsPerPoint);
}

Rect WorldText::bounds() const {
    // The margin is a share of the font size. The shadow's full length counts on every side,
    // whatever its direction.
    float margin = style().outline ? style().outline->width : 0;
    if (style().shadow) margin += glm::length(style().shadow->offset);
    return localInkBounds()
        .Grown(margin * fontSize() * worldUnitsPerPoint)
        .Transformed(sceneObject()->localToWorld());
}

void WorldText::Draw(DrawList& list) {
    block_.Draw(list, glm::scale(sceneObject()->localToWorld(), Vec3(worldUnitsPerPoint)));
}

#pragma once

#include "platform/core/math.h"

/// Points of a rectangle, as fractions of it: for anchors, pivots and alignment.
namespace Anchors {
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
}  // namespace Anchors

/// Distances inwards from the sides of a rectangle.
struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Margins All(float margin) { return {margin, margin, margin, margin}; }
    static constexpr Margins Sides(float x, float y = 0) { return {x, y, x, y}; }

    Vec2 total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& rect) const {
        return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)};
    }
    Rect Outside(const Rect& rect) const {
        return {rect.min - Vec2(left, bottom), rect.max + Vec2(right, top)};
    }
    bool operator==(const Margins&) const = default;
};

/// Where a UiRect lies in its parent, said in one expression. Margins point inwards; offsets point
/// right and up. In a row or column, `{}` is as large as its content.
///
///     Place::TopRight({96, 96}, {24, 24})     Place::Fill(Margins::All(32))
struct Place {
    Vec2 anchorMin = Anchors::center;
    Vec2 anchorMax = Anchors::center;
    Vec2 pivot = Anchors::center;
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{};
    /// In a row or column: its share of the room that is left over, across and down.
    Vec2 flexible{};

    /// Stretched over the parent, or over the part of it between two anchors.
    static Place Fill(Margins margins = {});
    static Place Between(Vec2 anchorMin, Vec2 anchorMax, Margins margins = {});

    /// Of a fixed size, with its middle at an anchor.
    static Place At(Vec2 anchor, Vec2 size, Vec2 offset = {});
    static Place Center(Vec2 size, Vec2 offset = {});

    /// Of a fixed size, against the middle of an edge or in a corner, where its pivot is too.
    static Place Top(Vec2 size, float margin = 0);
    static Place Bottom(Vec2 size, float margin = 0);
    static Place Left(Vec2 size, float margin = 0);
    static Place Right(Vec2 size, float margin = 0);
    static Place TopLeft(Vec2 size, Vec2 margin = {});
    static Place TopRight(Vec2 size, Vec2 margin = {});
    static Place BottomLeft(Vec2 size, Vec2 margin = {});
    static Place BottomRight(Vec2 size, Vec2 margin = {});

    /// Stretched along an edge.
    static Place TopStrip(float height, Margins margins = {});
    static Place BottomStrip(float height, Margins margins = {});
    static Place LeftStrip(float width, Margins margins = {});
    static Place RightStrip(float width, Margins margins = {});

    /// For a child of a row or column. A size of 0 is that of its content.
    static Place Sized(float width, float height);
    /// The same, as wide as there is room for; and both as wide and as high.
    static Place Wide(float height = 0);
    static Place Rest();

    /// With this size along each axis that has none and is not stretched.
    Place OrSized(Vec2 size) const;
    Place Moved(Vec2 offset) const;
    /// The same rectangle, turning and growing about another point.
    Place Pivoted(Vec2 pivot) const;
};

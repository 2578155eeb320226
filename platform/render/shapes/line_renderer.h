#pragma once

#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/shapes/stroke.h"
#include "platform/render/tinted_renderer.h"

/// A smooth-edged line through points: a leg, a rope, a stem. Change its fields whenever you like.
///
///     auto rope = hook->Add<LineRenderer>(0.08f, Color::Rgb(0x8a5a3b));
///     rope->points = {hook->position2D(), load->position2D()};
class LineRenderer : public TintedRenderer {
public:
    explicit LineRenderer(float width = 0.1f, Color color = {});

    std::vector<Vec2> points;
    /// Its widths are in world units, whatever the object's scale.
    Stroke stroke;
    /// False: the points are in the object's own space, and move with it.
    bool worldSpace = true;

    Rect bounds() const override;
    void Draw(DrawList& list) override;

private:
    std::vector<Vec2> WorldPoints() const;

    Mesh mesh_;
};

/// A line that its object leaves behind, starting at the object. It narrows and fades to its end.
class TrailRenderer final : public LineRenderer {
public:
    explicit TrailRenderer(float width = 0.2f, Color color = {});

    /// How long each part of it stays.
    float seconds = 0.5f;

    /// After a jump that should leave no trace.
    void Clear();

private:
    void OnDisable() override;
    void OnLateUpdate() override;

    std::vector<double> times_;  // When each point was left.
};

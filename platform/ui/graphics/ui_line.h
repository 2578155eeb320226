#pragma once

#include <vector>

#include "platform/render/shapes/stroke.h"
#include "platform/ui/graphics/graphic.h"

/// A smooth-edged line within a canvas. Its points and widths are in the object's own UI units.
class UiLine final : public Graphic {
public:
    static constexpr bool copyable = true;

    explicit UiLine(float width = 8, Color color = {});

    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    const Stroke& stroke() const { return stroke_; }
    void SetStroke(Stroke stroke);

    std::shared_ptr<Texture> texture() const override { return stroke_.sprite.texture(); }
    void Draw(DrawList& list, const Mat4& toWorld, Color tint) override;

private:
    void BuildMesh(Mesh& mesh, const Rect&) override { stroke_.AddTo(mesh, points_, feather_); }

    std::vector<Vec2> points_;
    Stroke stroke_;
    float feather_ = 1;
};

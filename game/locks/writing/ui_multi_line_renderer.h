#pragma once

#include <array>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/ui/graphics/graphic.h"

namespace Tamrion::WritingLock {

/// Any number of lines in one graphic, each with its own colour, thickness and points, drawn as a
/// quad a segment with bevelled or mitred joins. Points go to the last of them. A line needs two
/// points to show.
class UIMultiLineRenderer : public Graphic {
public:
    enum class SegmentType { Start = 0, Middle = 1, End = 2, Full = 3 };
    enum class JoinType { Bevel = 0, Miter = 1 };

    struct VertexList {
        Color color;
        float thickness = 0;
        std::vector<Vec2> points;
    };

    /// The four corners of a segment's quad, in the order of its vertices.
    using Quad = std::array<Vertex, 4>;

    explicit UIMultiLineRenderer(float defaultThickness);

    JoinType lineJoins = JoinType::Bevel;
    /// Without one the texture coordinates run from 0 to 1 and the colours are drawn plain.
    Sprite sprite;
    /// A point whose squared distance to the one before is less than this is dropped.
    float minimumPointDistance = 1;

    std::shared_ptr<Texture> texture() const override { return sprite.texture(); }

    const std::vector<VertexList>& lines() const { return lines_; }
    int current() const { return static_cast<int>(lines_.size()) - 1; }
    /// To be changed.
    VertexList& EditLine(int index);

    void AddPoint(Vec2 point);
    void AddNewLine();
    /// For the current line and those to come.
    void SetLineColor(Color color);
    /// Leaves one empty line.
    void Clear();

    /// The texture coordinates of the sprite's outer and inner rectangles, as the segments use
    /// them.
    void GeneratedUVs();
    Quad CreateLineSegment(Vec2 start, Vec2 end, float thickness, SegmentType type) const;

protected:
    void BuildMesh(Mesh& mesh, const Rect&) override;
    /// Of one line that has at least two points, in its own colour.
    void AddLine(Mesh& mesh, const VertexList& line) const;

private:
    float defaultThickness_;
    std::vector<VertexList> lines_;
    std::array<Vec2, 4> startUvs_{}, middleUvs_{}, endUvs_{}, fullUvs_{};
};

}  // namespace Tamrion::WritingLock

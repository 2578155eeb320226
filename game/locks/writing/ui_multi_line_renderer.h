#pragma once

#include <vector>

#include "platform/ui/graphics/graphic.h"

namespace Tamrion::WritingLock {

/// Any number of round-ended lines in one graphic, each with its own colour and thickness. Points
/// go to the last of them. A line of one point is a dot.
class UIMultiLineRenderer : public Graphic {
public:
    struct VertexList {
        Color color;
        float thickness = 0;
        std::vector<Vec2> points;
    };

    explicit UIMultiLineRenderer(float defaultThickness);

    const std::vector<VertexList>& lines() const { return lines_; }
    int current() const { return static_cast<int>(lines_.size()) - 1; }
    /// To be changed.
    VertexList& EditLine(int index);

    /// One that is less than a unit from the one before is dropped.
    void AddPoint(Vec2 point);
    void AddNewLine();
    /// For the current line and those to come.
    void SetLineColor(Color color) { EditLine(current()).color = color; }

private:
    void BuildMesh(Mesh& mesh, const Rect&) override;

    float defaultThickness_;
    std::vector<VertexList> lines_;
};

}  // namespace Tamrion::WritingLock

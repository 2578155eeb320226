#include "game/locks/writing/ui_multi_line_renderer.h"

#include "platform/core/log.h"
#include "platform/render/shapes/stroke.h"

namespace Tamrion::WritingLock {
namespace {

constexpr float minimumPointDistance = 1;
constexpr float feather = 1.5f;
constexpr std::size_t mostVertices = 64000;

}  // namespace

UIMultiLineRenderer::UIMultiLineRenderer(float defaultThickness)
    : defaultThickness_(defaultThickness), lines_{{.thickness = defaultThickness}} {
    pickable = false;
}

UIMultiLineRenderer::VertexList& UIMultiLineRenderer::EditLine(int index) {
    Redraw();
    return lines_.at(index);
}

void UIMultiLineRenderer::AddPoint(Vec2 point) {
    const auto& points = lines_.back().points;
    if (points.empty() || glm::distance(points.back(), point) >= minimumPointDistance)
        EditLine(current()).points.push_back(point);
}

void UIMultiLineRenderer::AddNewLine() {
    lines_.push_back({.color = lines_.back().color, .thickness = defaultThickness_});
}

void UIMultiLineRenderer::BuildMesh(Mesh& mesh, const Rect&) {
    for (const VertexList& line : lines_) {
        if (line.points.empty()) continue;
        Stroke stroke{.startColor = line.color, .endColor = line.color};
        stroke.SetWidth(line.thickness);
        const std::size_t before = mesh.vertices.size();
        stroke.AddTo(mesh, line.points, feather);
        if (mesh.vertices.size() == before) {
            // It has no length, and is given just enough to have two ends.
            const Vec2 dot[] = {line.points.front(), line.points.front() + Vec2(0.5f, 0)};
            stroke.AddTo(mesh, dot, feather);
        }
        if (mesh.vertices.size() <= mostVertices) continue;
        Log::Error("Max Verticies size is {}, current mesh vertcies count is [{}] - Cannot Draw",
                   mostVertices, mesh.vertices.size());
        return mesh.Clear();
    }
}

}  // namespace Tamrion::WritingLock

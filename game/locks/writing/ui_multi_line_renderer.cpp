/*
 * Keeps a list of lines and turns them into quads when the mesh is built. Points are appended to
 * the last line, and BuildMesh hands each line with two or more points to AddLine, which makes a
 * quad for each segment and then joins the neighbours. The list is never empty: the constructor
 * and Clear leave one line in it and AddNewLine only appends, which back() and current() rely on.
 */
#include "game/locks/writing/ui_multi_line_renderer.h"

#include <cmath>

#include "platform/core/log.h"

namespace Tamrion::WritingLock {
namespace {

constexpr std::size_t mostVertices = 64000;

float UnsignedAngle(Vec2 a, Vec2 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos would give NaN.
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f));
}

Vec2 At(const Vertex& vertex) {
    return Vec2(vertex.position);
}
void Move(Vertex& vertex, Vec2 to) {
    vertex.position = Vec3(to, 0);
}

}  // namespace

UIMultiLineRenderer::UIMultiLineRenderer(float defaultThickness)
    : defaultThickness_(defaultThickness), lines_{{.thickness = defaultThickness}} {
    pickable = false;
    GeneratedUVs();
}

UIMultiLineRenderer::VertexList& UIMultiLineRenderer::EditLine(int index) {
    Redraw();
    // The reference holds only until a line is added or the list is cleared, since either can move
    // or destroy the entries. An index out of range throws.
    return lines_.at(index);
}

void UIMultiLineRenderer::AddPoint(Vec2 point) {
    const auto& points = lines_.back().points;
    if (!points.empty()) {
        const Vec2 step = point - points.back();
        // Both sides are squared units: with the default of 1, a step of (0.6, 0.6) gives 0.72 and
        // is dropped, while (1, 0) is kept. The first point of a line is not tested.
        if (glm::dot(step, step) < minimumPointDistance) return;
    }
    EditLine(current()).points.push_back(point);
}

void UIMultiLineRenderer::AddNewLine() {
    // The colour carries over from the line before, but the thickness starts from the default
    // again, even if that line's was edited.
    lines_.push_back({.color = lines_.back().color, .thickness = defaultThickness_});
    Redraw();
}

void UIMultiLineRenderer::SetLineColor(Color color) {
    lines_.back().color = color;
}

void UIMultiLineRenderer::Clear() {
    lines_ = {{.thickness = defaultThickness_}};
    Redraw();
}

void UIMultiLineRenderer::GeneratedUVs() {
    // Corners as the segments name them: top is the smaller texture coordinate.
    Vec4 outer{0, 0, 1, 1}, inner{0.5f, 0, 0.5f, 1};
    if (sprite.texture()) {
        const Rect uv = sprite.uv();
        // The border becomes a share of the sprite's size: 8 on a width of 32 puts the inner edge
        // a quarter of the way in. Only the left and right borders are used.
        const Vec4 border = sprite.border() / Vec4(sprite.size(), sprite.size());
        outer = {uv.min.x, uv.min.y, uv.max.x, uv.max.y};
        inner = {Math::Lerp(uv.min.x, uv.max.x, border.x), uv.min.y,
                 Math::Lerp(uv.max.x, uv.min.x, border.z), uv.max.y};
    }
    const Vec2 topLeft(outer.x, outer.y), bottomLeft(outer.x, outer.w);
    const Vec2 topCenterLeft(inner.x, inner.y), topCenterRight(inner.z, inner.y);
    const Vec2 bottomCenterLeft(inner.x, inner.w), bottomCenterRight(inner.z, inner.w);
    const Vec2 topRight(outer.z, outer.y), bottomRight(outer.z, outer.w);
    // Each set follows the corner order of CreateLineSegment: start, start, end, end, with the
    // outer two on the same side.
    startUvs_ = {topLeft, bottomLeft, bottomCenterLeft, topCenterLeft};
    middleUvs_ = {topCenterLeft, bottomCenterLeft, bottomCenterRight, topCenterRight};
    endUvs_ = {topCenterRight, bottomCenterRight, bottomRight, topRight};
    fullUvs_ = {topLeft, bottomLeft, bottomRight, topRight};
}

UIMultiLineRenderer::Quad UIMultiLineRenderer::CreateLineSegment(Vec2 start, Vec2 end,
                                                                 float thickness,
                                                                 SegmentType type) const {
    // The segment's direction turned by 90 degrees. From (0, 0) to (10, 0) with thickness 4 the
    // offset is (0, 2), and the corners are (0, -2), (0, 2), (10, 2) and (10, -2). A segment
    // without length gets no offset, which avoids normalizing a zero vector.
    const Vec2 across(start.y - end.y, end.x - start.x);
    const Vec2 offset = glm::length(across) > 0 ? glm::normalize(across) * thickness / 2.f : Vec2{};
    const std::array<Vec2, 4>& uvs = type == SegmentType::Start  ? startUvs_
                                     : type == SegmentType::End  ? endUvs_
                                     : type == SegmentType::Full ? fullUvs_
                                                                 : middleUvs_;
    const Vec2 corners[] = {start - offset, start + offset, end + offset, end - offset};
    Quad quad;
    for (int i = 0; i < 4; i++) quad[i] = {Vec3(corners[i], 0), uvs[i], Color()};
    return quad;
}

void UIMultiLineRenderer::AddLine(Mesh& mesh, const VertexList& line) const {
    // The quads are collected first and added after the loop, because a join moves corners of both
    // its neighbours.
    std::vector<Quad> segments;
    for (std::size_t i = 1; i < line.points.size(); i++) {
        segments.push_back(CreateLineSegment(line.points[i - 1], line.points[i], line.thickness,
                                             SegmentType::Middle));
    }
    const auto add = [&](const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        Vertex corners[] = {a, b, c, d};
        for (Vertex& corner : corners) corner.color = line.color;
        mesh.AddQuad(corners[0], corners[1], corners[2], corners[3]);
    };
    for (std::size_t j = 0; j + 1 < segments.size(); j++) {
        Quad &here = segments[j], &next = segments[j + 1];
        // One vector runs back along this segment and the other forward along the next, so the
        // angle between them is pi when the line goes straight on and 0 when it doubles back.
        const Vec2 vec1 = At(here[1]) - At(here[2]);
        const Vec2 vec2 = At(next[2]) - At(next[1]);
        const float angle = UnsignedAngle(vec1, vec2);
        const float turn = glm::length(vec1) > 0 && glm::length(vec2) > 0
                               ? glm::normalize(vec1).x * glm::normalize(vec2).y -
                                     glm::normalize(vec1).y * glm::normalize(vec2).x
                               : 0;
        const float sign = turn < 0 ? -1.f : 1.f;
        // How far the corners slide along the segment to meet. Going from (0, 0) over (10, 0) to
        // (10, 10) with thickness 4, the angle is a right one, the miter is 2 and the sign is -1,
        // so a is the inner corner (8, 2) and b the outer one (12, -2).
        const float miter = line.thickness / (2 * std::tan(angle / 2));
        const Vec2 along = glm::length(vec1) > 0 ? glm::normalize(vec1) : Vec2{};
        const Vec2 a = At(here[2]) - sign * miter * along;
        const Vec2 b = At(here[3]) + sign * miter * along;
        // An angle of 0 has no finite miter, and one longer than half a segment would slide the
        // corner too far along it. Such corners stay where they are.
        const bool joins =
            angle > 0 && miter < glm::length(vec1) / 2 && miter < glm::length(vec2) / 2;
        if (lineJoins == JoinType::Miter && joins) {
            Move(here[2], a);
            Move(here[3], b);
            Move(next[0], b);
            Move(next[1], a);
            continue;
        }
        // A bevel moves only the inner corner, which is a for a negative sign and b otherwise.
        if (joins && sign < 0) {
            Move(here[2], a);
            Move(next[1], a);
        } else if (joins) {
            Move(here[3], b);
            Move(next[0], b);
        }
        // After a bevel the two inner corners coincide, so this quad is a triangle that fills the
        // gap on the outer side.
        add(here[2], here[3], next[0], next[1]);
    }
    for (const Quad& segment : segments) add(segment[0], segment[1], segment[2], segment[3]);
}

void UIMultiLineRenderer::BuildMesh(Mesh& mesh, const Rect&) {
    GeneratedUVs();
    for (const VertexList& line : lines_) {
        if (line.points.size() < 2) continue;
        AddLine(mesh, line);
        // Counted after each line, and going over the limit discards the lines already added as
        // well.
        if (mesh.vertices.size() <= mostVertices) continue;
        Log::Error("Max Verticies size is {}, current mesh vertcies count is [{}] - Cannot Draw",
                   mostVertices, mesh.vertices.size());
        return mesh.Clear();
    }
}

}  // namespace Tamrion::WritingLock

#include "game/locks/writing/line.h"

#include <algorithm>

#include "platform/input/touches.h"
#include "platform/render/shapes/stroke.h"

namespace Tamrion::WritingLock {
namespace {

constexpr float completeThickness = 48;
constexpr float maxScaledThickness = 54;
/// The soft edge of the round caps.
constexpr float capFeather = 1.5f;
constexpr int pointsInPiece = 2;
constexpr float morphSeconds = 0.5f;
/// Odd, so that one of them falls on the path's point in the middle of a piece.
constexpr int morphPoints = 5;

std::vector<Vec2> Resampled(const std::vector<Vec2>& points) {
    std::vector<Vec2> resampled;
    const std::size_t last = points.size() - 1;
    for (float k = 0; k < morphPoints; k++) {
        const float place = k * last / (morphPoints - 1);
        const auto before = static_cast<std::size_t>(place);
        resampled.push_back(
            Math::Lerp(points[before], points[std::min(before + 1, last)], place - before));
    }
    return resampled;
}

}  // namespace

void Line::OnPostScaling(float scaleFactor) {
    // Small letters keep a stroke that a finger can follow; large ones stop short of a blob.
    completeThickness_ =
        std::min(maxScaledThickness, completeThickness * std::max(1.f, scaleFactor));
}

void Line::BuildMesh(Mesh& mesh, const Rect& rect) {
    UIMultiLineRenderer::BuildMesh(mesh, rect);
    // Round caps at both ends of every line, so that a single point already shows as a dot.
    for (const VertexList& line : lines()) {
        if (line.points.empty()) continue;
        Stroke cap{.startColor = line.color, .endColor = line.color};
        cap.SetWidth(line.thickness);
        for (const Vec2 end : {line.points.front(), line.points.back()}) {
            const Vec2 dot[] = {end, end + Vec2(0.5f, 0)};
            cap.AddTo(mesh, dot, capFeather);
        }
    }
}

void Line::OnTouchDown(const Touch& touch) {
    if (const auto point = uiRect()->ScreenToLocal(touch.position)) AddPoint(*point);
}

void Line::OnPathPointReached(int pointIndex) {
    const bool endsStroke = pointIndex + 1 == std::ssize(path_) ||
                            path_[pointIndex + 1].stroke != path_[pointIndex].stroke;
    if (endsStroke || pointIndex - straightUpTo_ >= pointsInPiece) LineBreak(pointIndex);
}

void Line::LineBreak(int pointIndex) {
    std::vector<Vec2> piece;
    for (int i = straightUpTo_; i <= pointIndex; i++) piece.push_back(path_[i].point);
    straightUpTo_ = pointIndex;
    if (lines().back().points.empty()) AddPoint(piece.front());
    morphs_.push_back({current(), Resampled(lines().back().points), Resampled(piece)});
    AddNewLine();
}

void Line::OnUpdate() {
    for (Morph& morph : morphs_) {
        morph.activeTime += Time::deltaTime() / morphSeconds;
        VertexList& line = EditLine(morph.index);
        line.thickness = Math::Lerp(freehandThickness, completeThickness_, morph.activeTime);
        line.points.resize(morphPoints);
        for (int k = 0; k < morphPoints; k++)
            line.points[k] = Math::Lerp(morph.startPoints[k], morph.goals[k], morph.activeTime);
    }
    std::erase_if(morphs_, [](const Morph& morph) { return morph.activeTime >= 1; });
}

}  // namespace Tamrion::WritingLock

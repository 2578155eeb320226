#pragma once

#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace Tamrion::WritingLock {

/// One stroke of a pen: a chain of cubic segments, or a dot.
class BezierCurve {
public:
    struct Bezier {
        Vec2 a, inTangent, outTangent, b;

        Vec2 Evaluate(float t) const;
        float length() const;
    };

    /// The strokes of a path as SVG writes it, with the absolute commands M, L, H, V, Q and C.
    /// Each M begins a stroke, and alone makes a dot. Throws FormatError.
    static std::vector<BezierCurve> Parse(std::string_view path);

    explicit BezierCurve(Vec2 start) : start_(start) {}

    bool isDot() const { return curve_.empty(); }
    float length() const { return length_; }

    /// Scaled about the origin, and then moved.
    BezierCurve Placed(Vec2 offset, float scale = 1) const;
    /// The segments share 0 to 1 by their lengths.
    Vec2 Evaluate(float t) const;
    /// Its start, points about so far apart, and its end.
    std::vector<Vec2> GetPointsAlongPath(float spacing) const;

    // These go by samples.
    float EstimatePointPercentage(Vec2 point) const;
    Vec2 GetClosestPoint(Vec2 point) const { return Evaluate(EstimatePointPercentage(point)); }
    float GetPointDistance(Vec2 point) const {
        return glm::distance(point, GetClosestPoint(point));
    }

private:
    Vec2 end() const { return isDot() ? start_ : curve_.back().b; }
    void CurveTo(Vec2 inTangent, Vec2 outTangent, Vec2 point);
    void BendTo(Vec2 control, Vec2 point);
    void LineTo(Vec2 point) { BendTo((end() + point) / 2.f, point); }

    Vec2 start_;
    std::vector<Bezier> curve_;
    float length_ = 0;
};

}  // namespace Tamrion::WritingLock

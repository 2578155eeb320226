/*
 * Turns a pen's path, written in a small subset of SVG path commands, into strokes made of cubic
 * Bezier segments, and measures along them. Parse adds segments through LineTo, BendTo and
 * CurveTo, each starting where the last one ended. CurveTo also keeps the running length, on which
 * Evaluate relies to find a place by its share of the stroke. The sampling methods at the end are
 * built on Evaluate, so their results are approximate.
 */
#include "game/foundation/numbers/bezier_curve.h"

#include <algorithm>
#include <ranges>
#include <sstream>

#include "platform/core/error.h"

namespace Tamrion::WritingLock {
namespace {

constexpr int lengthSteps = 10;
constexpr int samples = 128;
constexpr float shortestSegment = 0.01f;

}  // namespace

Vec2 BezierCurve::Bezier::Evaluate(float t) const {
    t = Math::Clamp01(t);
    const float u = 1 - t;
    return u * u * u * a + 3 * u * u * t * inTangent + 3 * u * t * t * outTangent + t * t * t * b;
}

float BezierCurve::Bezier::length() const {
    float sum = 0;
    // Adds up ten chords, so a bent segment comes out slightly shorter than it is.
    for (float step = 0; step < lengthSteps; step++)
        sum += glm::distance(Evaluate(step / lengthSteps), Evaluate((step + 1) / lengthSteps));
    return sum;
}

std::vector<BezierCurve> BezierCurve::Parse(std::string_view path) {
    const FormatError bad("Not a pen's path: " + std::string(path));
    std::istringstream in{std::string(path)};
    const auto number = [&] {
        float value = 0;
        if (!(in >> value)) throw bad;
        return value;
    };
    // Braces fix the order of evaluation, so x is read before y. Parentheses would leave the order
    // open.
    const auto point = [&] { return Vec2{number(), number()}; };

    std::vector<BezierCurve> strokes;
    // Coordinates are absolute, and every segment needs its own capital letter: in "L 1 2 3 4" the
    // 3 is taken for a command and throws.
    for (char command = 0; in >> command;) {
        if (command == 'M') {
            strokes.emplace_back(point());
            continue;
        }
        if (strokes.empty()) throw bad;
        BezierCurve& stroke = strokes.back();
        if (command == 'L') {
            stroke.LineTo(point());
        } else if (command == 'H') {
            stroke.LineTo({number(), stroke.end().y});
        } else if (command == 'V') {
            stroke.LineTo({stroke.end().x, number()});
        } else if (command == 'Q') {
            // Read into a variable first, since the order in which a call's arguments are
            // evaluated is not fixed.
            const Vec2 control = point();
            stroke.BendTo(control, point());
        } else if (command == 'C') {
            const Vec2 first = point(), second = point();
            stroke.CurveTo(first, second, point());
        } else {
            throw bad;
        }
        // Refuses segments too short to draw: "M 0 0 L 0 0.005" throws.
        if (stroke.curve_.back().length() < shortestSegment) throw bad;
    }
    if (strokes.empty()) throw bad;
    return strokes;
}

void BezierCurve::CurveTo(Vec2 inTangent, Vec2 outTangent, Vec2 point) {
    curve_.push_back({end(), inTangent, outTangent, point});
    length_ += curve_.back().length();
}

void BezierCurve::BendTo(Vec2 control, Vec2 point) {
    // Raises a quadratic curve to the same curve as a cubic, with handles two thirds of the way to
    // the control point. From (0,0) to (6,0) with control (3,3) they are (2,2) and (4,2).
    CurveTo(Math::Lerp(end(), control, 2 / 3.f), Math::Lerp(point, control, 2 / 3.f), point);
}

BezierCurve BezierCurve::Placed(Vec2 offset, float scale) const {
    // Scales about the origin and then shifts: 2 with scale 3 and offset 1 becomes 7.
    const auto place = [&](Vec2 point) { return point * scale + offset; };
    BezierCurve placed(place(start_));
    for (const Bezier& segment : curve_)
        placed.CurveTo(place(segment.inTangent), place(segment.outTangent), place(segment.b));
    return placed;
}

Vec2 BezierCurve::Evaluate(float t) const {
    // Here t is a share of the length, not a curve parameter. With segments of 30 and 10, 0.9
    // means 36, which is 6 into the second, so that one is evaluated at 0.6. At 1 no segment
    // matches and the end is returned.
    float distance = Math::Clamp01(t) * length_;
    for (const Bezier& segment : curve_) {
        const float length = segment.length();
        if (distance < length) return segment.Evaluate(distance / length);
        distance -= length;
    }
    return end();
}

std::vector<Vec2> BezierCurve::GetPointsAlongPath(float spacing) const {
    std::vector<Vec2> points{start_};
    Vec2 previous = start_;
    float walked = 0;
    for (float k = 1; k < samples; k++) {
        const Vec2 sample = Evaluate(k / samples);
        walked += glm::distance(std::exchange(previous, sample), sample);
        if (walked <= spacing) continue;
        points.push_back(sample);
        // Keeps the remainder, so that overshoot does not add up. With spacing 10 and samples 4
        // apart, points fall at 12 and 24.
        walked -= spacing;
    }
    points.push_back(end());
    return points;
}

float BezierCurve::EstimatePointPercentage(Vec2 point) const {
    const auto share = [](int k) { return static_cast<float>(k) / samples; };
    // Tries 129 places, so the answer is a multiple of 1/128. On a tie the earliest wins: the
    // meeting point of a closed stroke gives 0, not 1.
    return share(std::ranges::min(std::views::iota(0, samples + 1), {},
                                  [&](int k) { return glm::distance(point, Evaluate(share(k))); }));
}

}  // namespace Tamrion::WritingLock

/*
 * Moves an object along a line or curve at an even speed. A Track samples the route once and
 * records the distance covered up to each sample; a share of the way then becomes a distance, is
 * looked up in that table and turned back into a point. Path runs a plain tween from 0 to 1 over
 * this, and Place puts the object there and may turn it.
 */
#include <algorithm>
#include <cmath>

#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"

namespace {

/// A line or curve through points, to be followed by distance.
class Track {
public:
    Track(Vec3 start, std::vector<Vec3> points, const PathOptions& options)
        : options_(options), points_(std::move(points)) {
        options_.samplesPerSegment = std::max(options.samplesPerSegment, 1);
        // The start is left out if the first point already lies on it. With no points at all the
        // track is the start alone, and At returns that.
        if (points_.empty() || !Coincide(points_.front(), start)) {
            points_.insert(points_.begin(), start);
        }
        if (options.closed && !Coincide(points_.back(), start)) points_.push_back(start);

        Vec3 previous = points_.front();
        for (int i = 1; i <= segmentCount() * options_.samplesPerSegment; ++i) {
            const Vec3 point = AtSample(static_cast<float>(i));
            distances_.push_back(distances_.back() + glm::distance(previous, point));
            previous = point;
        }
    }

    /// The point at a share of the length. Beyond its ends only a closed track goes on.
    Vec3 At(float share) const {
        // A share of exactly 1 is not wrapped, so a closed track ends on its last point.
        if (options_.closed && (share < 0 || share > 1)) share = Math::Repeat(share, 1);
        const float distance = std::max(share, 0.f) * distances_.back();
        // The first sample strictly beyond the distance, so the two distances below always differ.
        // With distances 0, 1 and 3, a distance of 2 finds the 3 and gives sample 1 + 0.5.
        const auto next = std::ranges::upper_bound(distances_, distance);
        if (next == distances_.end()) return points_.back();
        const auto sample = static_cast<float>(next - distances_.begin() - 1);
        return AtSample(sample + Math::InverseLerp(next[-1], *next, distance));
    }

private:
    static bool Coincide(Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-4f; }

    int segmentCount() const { return static_cast<int>(points_.size()) - 1; }

    /// One step beyond either end it goes round, or straight on.
    Vec3 Point(int index) const {
        const int last = segmentCount();
        // On a closed track the last point is the start again, so the one before it is the
        // neighbour.
        if (index < 0) return options_.closed ? points_[last - 1] : 2.f * points_[0] - points_[1];
        if (index <= last) return points_[index];
        return options_.closed ? points_[1] : 2.f * points_[last] - points_[last - 1];
    }

    Vec3 AtSample(float sample) const {
        const float place = sample / static_cast<float>(options_.samplesPerSegment);
        // The very last sample would fall in a segment past the end; the limit makes it the last
        // segment at t = 1.
        const int segment = std::min(static_cast<int>(place), segmentCount() - 1);
        const float t = place - static_cast<float>(segment);
        const Vec3 from = Point(segment), to = Point(segment + 1);
        if (options_.shape == PathOptions::Shape::Linear) return Math::Lerp(from, to, t);

        // Half the way between a point's two neighbours is its tangent, shared by the segments
        // that meet there, so the curve has no corners.
        const Vec3 leaving = (to - Point(segment - 1)) / 2.f;
        const Vec3 arriving = (Point(segment + 2) - from) / 2.f;
        return from + (to - from) * t * t * (3 - 2 * t) +
               t * (1 - t) * (leaving * (1 - t) - arriving * t);
    }

    PathOptions options_;
    std::vector<Vec3> points_;
    std::vector<float> distances_{0};  // From the start to each sample.
};

void Place(SceneObject& object, const Track& track, float share, const PathOptions& options) {
    constexpr float leastLookAhead = 0.001f;
    const Vec3 point = track.At(share);
    options.local ? object.SetLocalPosition(point) : object.SetPosition(point);
    if (!options.lookAhead) return;

    const Vec2 direction(track.At(share + std::max(*options.lookAhead, leastLookAhead)) - point);
    // At the end of an open track both points are the same, and the object keeps its angle.
    if (direction == Vec2{}) return;
    const float angle = Math::AngleOf(direction);
    options.local ? object.SetLocalAngle(angle) : object.SetAngle(angle);
}

}  // namespace

Tween Tween::Path(Subject object, std::vector<Vec3> points, float seconds, PathOptions options) {
    // The track begins wherever the object is when the tween starts.
    const auto track = std::make_shared<std::optional<Track>>();
    return Between(object, 0.f, 1, seconds, [=, points = std::move(points)](float share) {
        // Made only once, so later loops follow the same track.
        if (!*track) {
            track->emplace(options.local ? object->localPosition() : object->position(), points,
                           options);
        }
        Place(*object, **track, share, options);
    });
}

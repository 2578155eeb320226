/*
 * Makes the tweens that move, turn, scale, punch and shake scene objects. Whole, InPlane and Along
 * turn one property of a transform into a getter and a setter for Tween::To, and differ in the
 * axes they write. Turning, Hopping and Swinging then adjust the playback that results: the first
 * sets how angles are taken, the others install a route, which computes each value from start,
 * end, time and ease. Punches and shakes work out a list of offsets beforehand, and Swinging plays
 * it.
 */
#include <algorithm>
#include <cmath>

#include "platform/core/random.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/playback.h"
#include "platform/tween/tween.h"

using detail::PropertyPlayback;
using Easing = detail::Playback::Easing;

namespace {

/// One of a transform's vectors.
struct Property {
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);
};

constexpr Property worldPosition{&Transform::position, &Transform::SetPosition};
constexpr Property localPosition{&Transform::localPosition, &Transform::SetLocalPosition};
constexpr Property worldAngles{&Transform::eulerAngles, &Transform::SetEulerAngles};
constexpr Property localAngles{&Transform::localEulerAngles, &Transform::SetLocalEulerAngles};
constexpr Property localScale{&Transform::localScale, &Transform::SetLocalScale};

// The values serve as indices into a Vec3.
enum Axis { X, Y, Z };

Vec3 Read(Tween::Subject object, Property property) {
    return ((*object).*property.get)();
}
void Write(Tween::Subject object, Property property, Vec3 value) {
    ((*object).*property.set)(value);
}

// Subject is a reference, but [=] copies the Ref behind it, so the lambdas hold their own after
// this call returns.
Tween Whole(Tween::Subject object, Property property, Vec3 end, float seconds) {
    return Tween::To(
        object, [=] { return Read(object, property); },
        [=](Vec3 value) { Write(object, property, value); }, end, seconds);
}

Tween InPlane(Tween::Subject object, Property property, Vec2 end, float seconds) {
    return Tween::To(
        object, [=] { return Vec2(Read(object, property)); },
        [=](Vec2 value) { Write(object, property, Vec3(value, Read(object, property).z)); }, end,
        seconds);
}

Tween Along(Axis axis, Tween::Subject object, Property property, float end, float seconds) {
    return Tween::To(
        object, [=] { return Read(object, property)[axis]; },
        [=](float value) {
            // Reads the whole vector again each time, so that MoveX and MoveY can run on one
            // object together. Writing back a vector kept from the start would undo the other's
            // axis.
            Vec3 vector = Read(object, property);
            vector[axis] = value;
            Write(object, property, vector);
        },
        end, seconds);
}

/// The swing home is one of them.
int SwingCount(int vibrato, float seconds) {
    // The fraction is dropped: 10 swings a second over 0.35 seconds make 3.
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
}

std::vector<Vec3> PunchOffsets(Vec3 punch, float seconds, PunchOptions options) {
    const int count = SwingCount(options.vibrato, seconds);
    std::vector<Vec3> offsets;
    // One offset fewer than there are swings, as the last swing goes home. A punch of 1 with four
    // swings and full elasticity gives 1, -0.75 and 0.5.
    for (int i = 0; i < count - 1; ++i) {
        // Odd swings go to the far side of the rest; with an elasticity of 0 they stop at the rest
        // itself.
        const float side = i % 2 == 0 ? 1 : -Math::Clamp01(options.elasticity);
        offsets.push_back(punch * side * (1 - static_cast<float>(i) / count));
    }
    return offsets;
}

std::vector<Vec3> ShakeOffsets(Vec3 strength, float seconds, ShakeOptions options) {
    constexpr float leastSwingInDepth = 0.5f;
    const int count = SwingCount(options.vibrato, seconds);
    // The first direction is random, so two shakes with the same options differ.
    float angle = Random::Range(0.f, 360.f);
    float side = angle < 180 ? 1 : -1;
    std::vector<Vec3> offsets;
    for (int i = 0; i < count - 1; ++i) {
        // Depth has no angle to turn, so it changes sides with every swing, and before fading it
        // reaches at least half the strength.
        const float depth = side * Random::Range(leastSwingInDepth, 1.f);
        // With five swings the offsets shrink as 1, 0.8, 0.6 and 0.4.
        const float fade = options.fadeOut ? 1 - static_cast<float>(i) / count : 1;
        offsets.push_back(Vec3(Math::Rotated({1, 0}, angle), depth) * strength * fade);
        // Half a turn and a random stray: a randomness of 90 turns the next swing by 90 to 270
        // degrees, and 0 keeps all of them on one line.
        angle += 180 + Random::Range(-options.randomness, options.randomness);
        side = -side;
    }
    return offsets;
}

}  // namespace

Tween Tween::Move(Subject object, Vec3 position, float seconds) {
    return Whole(object, worldPosition, position, seconds);
}

Tween Tween::Move(Subject object, Vec2 position, float seconds) {
    return InPlane(object, worldPosition, position, seconds);
}

Tween Tween::MoveX(Subject object, float x, float seconds) {
    return Along(X, object, worldPosition, x, seconds);
}

Tween Tween::MoveY(Subject object, float y, float seconds) {
    return Along(Y, object, worldPosition, y, seconds);
}

Tween Tween::LocalMove(Subject object, Vec3 position, float seconds) {
    return Whole(object, localPosition, position, seconds);
}

Tween Tween::LocalMove(Subject object, Vec2 position, float seconds) {
    return InPlane(object, localPosition, position, seconds);
}

Tween Tween::LocalMoveX(Subject object, float x, float seconds) {
    return Along(X, object, localPosition, x, seconds);
}

Tween Tween::LocalMoveY(Subject object, float y, float seconds) {
    return Along(Y, object, localPosition, y, seconds);
}

Tween Tween::Rotate(Subject object, Vec3 degrees, float seconds, Turn turn) {
    return Whole(object, worldAngles, degrees, seconds).Turning(turn);
}

Tween Tween::Rotate(Subject object, float degrees, float seconds, Turn turn) {
    return Along(Z, object, worldAngles, degrees, seconds).Turning(turn);
}

Tween Tween::LocalRotate(Subject object, Vec3 degrees, float seconds, Turn turn) {
    return Whole(object, localAngles, degrees, seconds).Turning(turn);
}

Tween Tween::LocalRotate(Subject object, float degrees, float seconds, Turn turn) {
    return Along(Z, object, localAngles, degrees, seconds).Turning(turn);
}

Tween Tween::Scale(Subject object, Vec3 scale, float seconds) {
    return Whole(object, localScale, scale, seconds);
}

Tween Tween::Scale(Subject object, float scale, float seconds) {
    return Scale(object, Vec3(scale), seconds);
}

Tween Tween::ScaleX(Subject object, float x, float seconds) {
    return Along(X, object, localScale, x, seconds);
}

Tween Tween::ScaleY(Subject object, float y, float seconds) {
    return Along(Y, object, localScale, y, seconds);
}

Tween Tween::PunchPosition(Subject object, Vec3 punch, float seconds, PunchOptions options) {
    // The end value is a placeholder, since the route that Swinging installs ignores it and
    // returns to the start.
    return Whole(object, localPosition, {}, seconds)
        .Swinging(PunchOffsets(punch, seconds, options), true);
}

Tween Tween::PunchRotation(Subject object, Vec3 punch, float seconds, PunchOptions options) {
    return Whole(object, localAngles, {}, seconds)
        .Swinging(PunchOffsets(punch, seconds, options), true);
}

Tween Tween::PunchScale(Subject object, Vec3 punch, float seconds, PunchOptions options) {
    return Whole(object, localScale, {}, seconds)
        .Swinging(PunchOffsets(punch, seconds, options), true);
}

Tween Tween::ShakePosition(Subject object, Vec3 strength, float seconds, ShakeOptions options) {
    return Whole(object, localPosition, {}, seconds)
        .Swinging(ShakeOffsets(strength, seconds, options), options.fadeOut)
        .SetEase(Ease::Linear);
}

Tween Tween::ShakeRotation(Subject object, Vec3 strength, float seconds, ShakeOptions options) {
    return Whole(object, localAngles, {}, seconds)
        .Swinging(ShakeOffsets(strength, seconds, options), options.fadeOut)
        .SetEase(Ease::Linear);
}

Tween Tween::ShakeScale(Subject object, Vec3 strength, float seconds, ShakeOptions options) {
    return Whole(object, localScale, {}, seconds)
        .Swinging(ShakeOffsets(strength, seconds, options), options.fadeOut)
        .SetEase(Ease::Linear);
}

Tween Tween::Spiral(Subject object, float radius, float turns, float seconds) {
    // The Vec2 form leaves z alone. Its end value goes unused, as the route below works from the
    // start only.
    return LocalMove(object, Vec2{}, seconds).With<PropertyPlayback>([&](PropertyPlayback& it) {
        it.route = [=](Vec4 start, Vec4, float time, const Easing& ease) {
            const float progress = ease(time);
            // The reach grows from 0 to the radius at half way and shrinks again. With a radius of
            // 2 and 3 turns, a progress of 0.25 gives a reach of 1 at 270 degrees.
            const float reach = radius * (1 - std::abs(2 * progress - 1));
            return start + Vec4(Math::Rotated({reach, 0}, 360 * turns * progress), 0, 0);
        };
    });
}

Tween Tween::Jump(Subject object, Vec3 position, float height, int jumps, float seconds) {
    return Move(object, position, seconds).Hopping(height, jumps);
}

Tween Tween::LocalJump(Subject object, Vec3 position, float height, int jumps, float seconds) {
    return LocalMove(object, position, seconds).Hopping(height, jumps);
}

Tween Tween::Turning(Turn turn) const {
    return With<PropertyPlayback>(
        [&](PropertyPlayback& it) { it.shortestTurn = turn == Turn::Shortest; });
}

Tween Tween::Hopping(float height, int jumps) const {
    return With<PropertyPlayback>([&](PropertyPlayback& it) {
        it.route = [=](Vec4 start, Vec4 end, float time, const Easing& ease) {
            const float progress = ease(time);
            // Returns the end itself, not a value computed close to it.
            if (progress == 1) return end;
            // The fraction is the place within the current hop: with 2 jumps, a progress of 0.25
            // gives 0.5, the top of the first. The clamp keeps an ease that overshoots from
            // beginning another hop, though the object still slides past the end. Fewer than one
            // jump counts as one.
            const float hop = Math::Repeat(Math::Clamp01(progress) * std::max(jumps, 1), 1);
            // A parabola that is 0 at both ends of a hop and equals the height at 0.5.
            const float lift = 4 * height * hop * (1 - hop);
            return Math::LerpUnclamped(start, end, progress) + Vec4(0, lift, 0, 0);
        };
    });
}

Tween Tween::Swinging(std::vector<Vec3> offsets, bool slowing) const {
    // With the rest at both ends of the list, swing n runs from offset n - 1 to offset n, and the
    // last one leads home.
    offsets.insert(offsets.begin(), Vec3{});
    offsets.push_back({});
    return With<PropertyPlayback>([&](PropertyPlayback& it) {
        it.route = [offsets, slowing](Vec4 start, Vec4, float time, const Easing& ease) {
            // Ends on the exact start value, so that a finished swing leaves no drift.
            if (time >= 1) return start;
            // When slowing, the nth swing takes n times as long as the first.
            const auto lengthOf = [&](std::size_t swing) { return slowing ? swing : 1.f; };
            const std::size_t count = offsets.size() - 1;
            // The sum of all swing lengths, as a series, times the share of time. Three slowing
            // swings last 1 + 2 + 3 = 6, so a time of 0.75 gives 4.5; taking off 1 and 2 leaves
            // 1.5, half way through the third.
            float left = time * (lengthOf(1) + lengthOf(count)) * count / 2;
            std::size_t swing = 1;
            // The limit on swing keeps rounding from stepping past the last offset.
            for (; swing < count && left > lengthOf(swing); ++swing) left -= lengthOf(swing);
            // The ease starts anew in each swing, and as the blend is not clamped, it may carry a
            // swing beyond its offset.
            const float progress = ease(left / lengthOf(swing));
            return start +
                   Vec4(Math::LerpUnclamped(offsets[swing - 1], offsets[swing], progress), 0);
        };
    });
}

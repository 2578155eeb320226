#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

/// A float, a vector or a colour. A float stands for all axes.
struct TweenValue {
    TweenValue(float value) : channels(value) {}
    TweenValue(Vec2 value) : channels(value, 0, 0) {}
    TweenValue(Vec3 value) : channels(value, 0) {}
    TweenValue(Vec4 value) : channels(value) {}
    TweenValue(Color value) : channels(value.r, value.g, value.b, value.a) {}

    template <class T>
    T As() const {
        if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<T>(channels.x);
        } else if constexpr (std::same_as<T, Color>) {
            return {channels.r, channels.g, channels.b, channels.a};
        } else {
            return T(channels);
        }
    }

    Vec4 channels;
};

/// Which tweens are meant: those of a target, those with an id, or `TweenFilter::Every()`.
/// An empty target or id matches none.
class TweenFilter {
public:
    template <std::convertible_to<Ref<Object>> Target>
    TweenFilter(const Target& target) : target_(target) {}
    TweenFilter(std::string id) : id_(std::move(id)) {}
    TweenFilter(const char* id) : id_(id) {}

    static TweenFilter Every() {
        TweenFilter filter("");
        filter.every_ = true;
        return filter;
    }

    bool Matches(const Ref<Object>& target, const std::string& id) const {
        return every_ || (target_ && target_ == target) || (!id_.empty() && id_ == id);
    }

private:
    Ref<Object> target_;
    std::string id_;
    bool every_ = false;
};

struct PunchOptions {
    /// Swings a second. There are at least two: out and home.
    int vibrato = 10;
    /// How far it swings past its rest on the way back, from 0 to 1.
    float elasticity = 1;
};

struct ShakeOptions {
    /// Swings a second.
    int vibrato = 10;
    /// By how many degrees a swing may stray from straight back.
    float randomness = 90;
    bool fadeOut = true;
};

struct PathOptions {
    enum class Shape { CatmullRom, Linear };

    Shape shape = Shape::CatmullRom;
    /// Returns to where it began.
    bool closed = false;
    /// The points are in the parent's space.
    bool local = false;
    /// How finely a curve's length is measured.
    int samplesPerSegment = 10;
    /// Turns the object's right towards the point this share of the path ahead.
    std::optional<float> lookAhead;
};

#pragma once

#include <initializer_list>
#include <vector>

/// A value that varies along keys: a width along a line, a size over a life, an easing.
///
///     Curve swell{{0, 0}, {0.2f, 1}, {1, 0}};  // Level at each key, smooth between them.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
        bool operator==(const Key&) const = default;
    };

    /// Without keys it is 0 everywhere.
    Curve() = default;
    /// The keys may come in any order.
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
    explicit Curve(std::vector<Key> keys);

    static Curve Constant(float value);
    /// Straight from key to key, whatever their slopes.
    static Curve Linear(std::vector<Key> keys);
    /// These two run from time 0 to time 1.
    static Curve Linear(float from, float to);
    static Curve EaseInOut(float from, float to);

    const std::vector<Key>& keys() const { return keys_; }

    /// Before the first key and after the last it keeps their values.
    float Evaluate(float time) const;

    bool operator==(const Curve&) const = default;

private:
    std::vector<Key> keys_;
};

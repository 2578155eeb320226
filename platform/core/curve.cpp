#include "platform/core/curve.h"

#include <algorithm>

Curve::Curve(std::vector<Key> keys) {
    // Keys of one time keep their order: they make a step.
    for (const Key& key : keys) {
        keys_.insert(std::ranges::upper_bound(keys_, key.time, {}, &Key::time), key);
    }
}

Curve Curve::Constant(float value) {
    return {Key{0, value}};
}

Curve Curve::Linear(std::vector<Key> keys) {
    Curve curve(std::move(keys));
    for (std::size_t i = 1; i < curve.keys_.size(); ++i) {
        Key& from = curve.keys_[i - 1];
        Key& to = curve.keys_[i];
        const float span = to.time - from.time;
        from.outSlope = to.inSlope = span > 0 ? (to.value - from.value) / span : 0;
    }
    return curve;
}

Curve Curve::Linear(float from, float to) {
    return Linear({{0, from}, {1, to}});
}

Curve Curve::EaseInOut(float from, float to) {
    return {{0, from}, {1, to}};
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;

    // A cubic Hermite segment.
    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outSlope * rest - next->inSlope * t);
}

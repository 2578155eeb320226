#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

#include "platform/core/math.h"

/// A source of random numbers for play, never for secrets. A seed gives the same numbers on every
/// machine, seeding costs nothing, and neighbouring seeds are unrelated from the first draw on.
class RandomGenerator {
public:
    explicit RandomGenerator(std::int64_t seed) : state_(seed) {}

    /// From `min` up to but excluding `max`; `min` if they are equal.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();
    /// An index into so many items. Throws ArgumentError if there are none.
    int Index(std::size_t count);
    Vec2 InsideUnitCircle();
    std::uint64_t Bits();

    /// A copy of one of the items. Throws ArgumentError if there are none.
    auto Pick(const auto& items) { return *std::next(std::begin(items), Index(std::size(items))); }

    void Shuffle(auto& items) {
        for (std::size_t count = std::size(items); count > 1; count--) {
            using std::swap;
            swap(items[count - 1], items[Index(count)]);
        }
    }

private:
    std::uint64_t state_;
};

/// The generator that the whole game shares. Whoever seeds it decides everybody's next draws.
class Random {
public:
    static void Seed(int seed) { shared() = RandomGenerator(seed); }

    static int Range(int min, int max) { return shared().Range(min, max); }
    static float Range(float min, float max) { return shared().Range(min, max); }
    static float Value() { return shared().Value(); }
    static int Index(std::size_t count) { return shared().Index(count); }
    static Vec2 InsideUnitCircle() { return shared().InsideUnitCircle(); }
    static auto Pick(const auto& items) { return shared().Pick(items); }
    static void Shuffle(auto& items) { shared().Shuffle(items); }

    /// Copy it to come back to this point of the sequence.
    static RandomGenerator& shared();

    /// A new generator, different at each call, that neither follows Seed nor disturbs the shared
    /// one. Use it in place of seeding from the clock: a run with a fixed seed stays repeatable.
    static RandomGenerator Fresh();

    /// Fixes the shared generator and all fresh ones. Without it a run is unpredictable.
    static void SeedRun(int seed);
};

/*
 * Turns one 64-bit step, Bits, into whole numbers, fractions, indices and points. Each run has two
 * generators, made on first use: one that is shared, and one that only supplies seeds. Fresh draws
 * from the second, so it leaves the shared sequence alone.
 */
#include "platform/core/random.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include "platform/core/error.h"
#include "platform/core/static.h"

namespace {

RandomGenerator Unpredictable() {
    std::random_device device;
    return RandomGenerator(std::uint64_t{device()} << 32 | device());
}

struct Generators {
    RandomGenerator shared = Unpredictable();
    RandomGenerator seeds = Unpredictable();
};

Static<Generators> generators;

}  // namespace

// SplitMix64: a counter, scrambled so thoroughly that it needs no warming up.
std::uint64_t RandomGenerator::Bits() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

// A draw is used up even when the range is empty. Crossed bounds count down: Range(5, 2) has a
// span of -3 and gives 5, 4 or 3.
int RandomGenerator::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    const std::uint64_t bits = Bits();
    if (span == 0) return min;
    const std::int64_t steps = bits % std::abs(span);
    return static_cast<int>(span > 0 ? min + steps : min - steps);
}

float RandomGenerator::Range(float min, float max) {
    return static_cast<float>(min + (double{max} - min) * Value());
}

float RandomGenerator::Value() {
    // The top 24 bits, 0 to 16777215, fit a float exactly, so both 0 and 1 can be reached.
    constexpr float largest = (1 << 24) - 1;
    return static_cast<float>(Bits() >> 40) / largest;
}

int RandomGenerator::Index(std::size_t count) {
    if (count == 0) throw ArgumentError("There is nothing to pick from");
    return Range(0, static_cast<int>(count));
}

Vec2 RandomGenerator::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

RandomGenerator& Random::shared() {
    return generators->shared;
}

RandomGenerator Random::Fresh() {
    return RandomGenerator(generators->seeds.Bits());
}

void Random::SeedRun(int seed) {
    Seed(seed);
    // Seeded with a first draw, because the plain seed would make the seeds repeat the shared
    // generator's own draws.
    generators->seeds = RandomGenerator(RandomGenerator(seed).Bits());
}

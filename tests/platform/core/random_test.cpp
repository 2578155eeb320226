/*
 * Checks the seeded generator by itself and then the shared Random that a run of the app sets up.
 * The generator must give fixed outputs, unrelated neighbours and values within the asked range.
 * The shared one must repeat its play after a restart, while ids stay unique.
 */
#include "platform/core/random.h"

#include <array>
#include <climits>
#include <set>

#include "platform/core/guid.h"
#include "tests/harness/app_test.h"

TEST(RandomGenerator, IsTheSameOnEveryMachine) {
    // The published first outputs of SplitMix64 for this seed.
    RandomGenerator generator(1234567);
    EXPECT_EQ(generator.Bits(), 6457827717110365317u);
    EXPECT_EQ(generator.Bits(), 3203168211198807973u);
}

TEST(RandomGenerator, FirstDrawsOfNeighbouringSeedsAreUnrelated) {
    // Counts the 16 pairs of first draws, so draws of 2 and 3 go to cell 4 * 2 + 3 = 11. The 16000
    // seeds should put about 1000 in each, and 130 is some four standard deviations.
    std::array<int, 16> pairs{};
    for (int seed = -8000; seed < 8000; seed++) {
        pairs[4 * RandomGenerator(seed).Range(0, 4) + RandomGenerator(seed + 1).Range(0, 4)]++;
    }
    for (int count : pairs) EXPECT_NEAR(count, 1000, 130);
}

TEST(RandomGenerator, KeepsToItsRanges) {
    RandomGenerator generator(1);
    std::set<int> drawn;
    std::set<bool> signs;
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; i++) {
        drawn.insert(generator.Range(-1, 2));
        // The width of this range does not fit an int, so computing it in int would overflow.
        signs.insert(generator.Range(INT_MIN, INT_MAX) < 0);
        EXPECT_NEAR(generator.Range(2.f, 3.f), 2.5f, 0.5f);
        std::vector<int> items{1, 2, 3};
        generator.Shuffle(items);
        orders.insert(items);
    }
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(signs.size(), 2u);
    EXPECT_EQ(orders.size(), 6u);
    // An empty range gives its start, whereas picking from an empty list throws.
    EXPECT_EQ(generator.Range(5, 5), 5);
    EXPECT_THROW(generator.Pick(std::vector<int>()), ArgumentError);
}

using RandomTest = AppTest;

TEST_F(RandomTest, TheRunsSeedRepeatsPlayButNotIds) {
    const auto draws = [] { return std::pair(Random::Value(), Random::Fresh().Bits()); };
    const auto first = draws();
    const std::string id = Guid::New();
    StartApp();
    EXPECT_EQ(draws(), first);
    EXPECT_NE(Guid::New(), id);
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}-.{4}-4.{3}-[89ab].{3}-[0-9a-f]{12}"));

    Random::Seed(5);
    const auto fresh = Random::Fresh().Bits();
    // Fresh has taken nothing from the shared sequence, which still begins with the seed's first
    // value.
    EXPECT_EQ(Random::Value(), RandomGenerator(5).Value());
    Random::Seed(5);
    // Seeding again within a run does not repeat the fresh generators, though a new run does.
    EXPECT_NE(Random::Fresh().Bits(), fresh);
}

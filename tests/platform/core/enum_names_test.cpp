/*
 * Checks that enumerators turn into names and back, for a nested enum with gaps and a negative
 * value, one that spans a whole byte, and one with a bound of its own.
 */
#include "platform/core/enum_names.h"

#include <cstdint>

#include <gmock/gmock.h>

namespace {
struct Garden {
    enum class Plant { None = -1, US_Rose, tulip = 7, Oak = 255 };
};
enum class Small : std::uint8_t { Zero, Last = 255 };
enum class Status { OK = 200, Gone = 410 };
}  // namespace

// Gone is 410, past the 255 at which the other enums end. The specialization has to stand before
// the first use that would instantiate the general one.
template <>
inline constexpr int largestEnumerator<Status> = 599;

TEST(EnumNames, GoBothWays) {
    using Plant = Garden::Plant;
    EXPECT_THAT(EnumValues<Plant>(),
                testing::ElementsAre(Plant::None, Plant::US_Rose, Plant::tulip, Plant::Oak));
    EXPECT_EQ(EnumName(Plant::US_Rose), "US_Rose");
    // A value between the enumerators is written as its number.
    EXPECT_EQ(EnumName(Plant(3)), "3");
    EXPECT_FALSE(IsEnumerator(Plant(3)));
    EXPECT_EQ(ParseEnum<Plant>("Oak"), Plant::Oak);
    EXPECT_EQ(ParseEnum<Plant>("Tulip"), std::nullopt);
    EXPECT_EQ(ParseEnum<Plant>("Tulip", LetterCase::Ignore), Plant::tulip);
    EXPECT_THAT(EnumValues<Small>(), testing::ElementsAre(Small::Zero, Small::Last));
    EXPECT_EQ(EnumName(Status::Gone), "Gone");
}

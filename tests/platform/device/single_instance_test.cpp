/*
 * Checks that the first claim on a folder holds it, and that a later one is refused and passes its
 * link on to the holder's deep link event.
 */
#include "platform/device/single_instance.h"

#include "platform/device/device.h"
#include "tests/harness/app_test.h"

namespace {

using SingleInstanceTest = AppTest;

TEST_F(SingleInstanceTest, ASecondStartHandsItsLinkToTheFirst) {
    namespace fs = std::filesystem;
    const fs::path folder = temporaryFolder() / std::string(150, 'x');  // Longer than an address.
    EXPECT_TRUE(SingleInstance::Claim(folder, ""));  // One that has ended is no obstacle.
    const auto first = SingleInstance::Claim(folder, "tumo://first");
    ASSERT_TRUE(first);
    EXPECT_EQ(fs::status(folder / "links.socket").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    std::vector<std::string> links;
    Device::onDeepLink.Subscribe(first, [&](const std::string& link) { links.push_back(link); });
    first->Listen().Forget();
    // This claim is refused as well but has no link to hand over, so just the next one's link
    // arrives.
    EXPECT_FALSE(SingleInstance::Claim(folder, ""));
    EXPECT_FALSE(SingleInstance::Claim(folder, "tumo://second?a=b"));
    RunFrames(3);
    EXPECT_EQ(links, std::vector<std::string>{"tumo://second?a=b"});
}

}  // namespace

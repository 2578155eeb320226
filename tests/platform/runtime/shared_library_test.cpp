/*
 * Opens shared libraries by name and looks up functions in them, once with a library that loads
 * and once with one that does not. Opening does not throw; the failure shows in isOpen and in the
 * error of a look-up.
 */
#include "platform/runtime/shared_library.h"

#include "platform/core/error.h"
#include "tests/harness/app_test.h"

TEST(SharedLibrary, CallsAFunctionThroughThePointerTypeItIsAssignedTo) {
    const SharedLibrary library("libm.so.6");
    ASSERT_TRUE(library.isOpen());
    double (*const hypotenuse)(double, double) = library.Find("hypot");
    EXPECT_EQ(hypotenuse(3, 4), 5);
    EXPECT_THAT([&] { [[maybe_unused]] void (*missing)() = library.Find("tumo_no_such_function"); },
                testing::ThrowsMessage<Error>(
                    testing::HasSubstr("libm.so.6 has no function tumo_no_such_function")));
}

TEST(SharedLibrary, ThatCannotBeLoadedFailsEveryLookUpSayingWhy) {
    const SharedLibrary library("libtumo-missing.so.7");
    EXPECT_FALSE(library.isOpen());
    // The second look-up must give the same reason as the first, so the reason has to outlast its
    // first report.
    for (int attempt = 0; attempt < 2; attempt++) {
        EXPECT_THAT([&] { [[maybe_unused]] double (*cosine)(double) = library.Find("cos"); },
                    testing::ThrowsMessage<Error>(
                        testing::AllOf(testing::HasSubstr("libtumo-missing.so.7 cannot be loaded"),
                                       testing::HasSubstr("No such file"))));
    }
}

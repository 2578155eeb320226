#include "app/settings.h"

#include <gmock/gmock.h>

#include "platform/storage/files.h"
#include "tests/harness/temporary_folder.h"

using testing::AllOf;
using testing::HasSubstr;

TEST(Settings, AWrongFileGetsOneLineThatSaysWhere) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "settings.json";
    const auto isRefused = [&](const char* reason) {
        return testing::ThrowsMessage<ArgumentError>(
            AllOf(HasSubstr(file.string()), HasSubstr(reason), testing::Not(HasSubstr("\n"))));
    };
    const auto read = [&] { Settings::Read(file); };

    EXPECT_THAT(read, isRefused("No such file"));
    for (auto [text, reason] : {std::pair("{\n\n  oops }", "line 3"),
                                {"[]", "expected an object"},
                                {R"({"colour": 1})", "colour: unknown key"}}) {
        Files::Write(file, text);
        EXPECT_THAT(read, isRefused(reason));
    }
    Files::Write(file, "{}");
    EXPECT_NO_THROW(read());
}

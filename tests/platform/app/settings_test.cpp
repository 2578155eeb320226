#include "app/settings.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "tests/harness/sibling_program.h"
#include "tests/harness/temporary_folder.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

/// One line that a person can read, with nothing in it that a terminal would act on.
MATCHER(IsOnePrintableLine, "") {
    constexpr std::size_t longestLine = 500;
    const std::string_view line(arg);
    return line.size() < longestLine && line.find("\u202E") == line.npos &&
           std::ranges::none_of(line, [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

/// What the game says when started with these settings, and how soon it has said it.
struct Outcome {
    int exitCode = -1;
    std::string errors;
    std::chrono::milliseconds took{};
};

Outcome StartGame(const std::filesystem::path& settings, const std::filesystem::path& dataDir) {
    const auto start = std::chrono::steady_clock::now();
    SiblingProgram game("tumo", {"--config", settings.string(), "--data-dir", dataDir.string()},
                        STDERR_FILENO);

    // A game that hangs or fills the memory is stopped, and fails the test by its exit code.
    Outcome outcome;
    constexpr auto patience = std::chrono::seconds(5);
    pollfd errors{.fd = game.output(), .events = POLLIN};
    char block[4096];
    while (std::chrono::steady_clock::now() - start < patience) {
        if (poll(&errors, 1, 100) <= 0) continue;
        const ssize_t count = read(game.output(), block, sizeof block);
        if (count <= 0) break;
        outcome.errors.append(block, count);
    }
    outcome.took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    if (outcome.took >= patience) game.Kill();
    outcome.exitCode = game.Wait();
    return outcome;
}

class SettingsFile : public testing::Test {
protected:
    /// Files whose settings cannot be used, and what the one line says of each.
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };

    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "settings.json";

    static std::vector<Case> BadTexts() {
        using namespace std::string_literals;
        return {
            {"malformed", "{\n\n  oops }", "line 3"},
            {"no object", "[]", "expected an object"},
            {"unknown key", R"({"colour": 1})", "colour: unknown key"},
            {"escape in a key", R"({"game": {"a\u001b[2J": 1}})", "game.a\\u001b[2J: unknown key"},
            {"newline in a key", R"({"a\nb": 1})", "a\\nb: unknown key"},
            {"zero in a key", R"({"a\u0000b": 1})", "a\\u0000b: unknown key"},
            {"right-to-left override in a key", R"({"a\u202eb": 1})", "a\\u202eb: unknown key"},
            {"long key", "{\"" + std::string(1'000'000, 'k') + "\": 1}",
             "kkk… (1000000 characters in all): unknown key"},
            {"long choice",
             R"({"backend": {"backendEnvironment": ")" + std::string(1'000'000, 'x') + "\"}}",
             "xxx… (1000000 characters in all)\" is not one of its choices"},
            {"zero byte", "{\"a\": 1}\0{"s, "zero byte"},
            {"choice quoted", R"({"backend": {"backendEnvironment": "x\u001b"}})", "\"x\\u001b\""},
            {"too few fingers", R"({"diagnostics": {"minFingers": 0}})",
             "diagnostics.minFingers: must be at least 1"},
            {"fingers crossed", R"({"diagnostics": {"minFingers": 4, "maxFingers": 3}})",
             "diagnostics.maxFingers: must be at least minFingers"},
            {"fingers crossed by default", R"({"diagnostics": {"maxFingers": 2}})",
             "diagnostics.maxFingers: must be at least minFingers"},
            {"negative knocks", R"({"diagnostics": {"knocks": -1}})",
             "diagnostics.knocks: must be at least 0"},
            {"sessions before the hub", R"({"product": {"sessionsBeforeShowingAppsHub": -1}})",
             "product.sessionsBeforeShowingAppsHub: must be at least 0"},
            {"too large", std::string(2 << 20, ' '), "larger than"},
            // Where the last of a key's values would hide the others, and where bytes would be
            // read as another letter than the file's.
            {"key given twice", R"({"diagnostics": {"knocks": "x", "knocks": 3}})",
             "diagnostics.knocks: given twice"},
            {"key given twice, the wrong value last", R"({"game": {}, "game": 1})",
             "game: given twice"},
            {"not UTF-8", "{\"game\": {\"heartbeatUrl\": \"\xff\xfe\"}}",
             "line 1, column 28: syntax error while parsing value - invalid string: ill-formed "
             "UTF-8 byte"},
        };
    }
};

TEST_F(SettingsFile, AWrongFileGetsOneLineThatSaysWhereAndWhy) {
    const auto read = [&] { Settings::Read(file); };
    const auto isRefused = [&](const std::string& reason) {
        return testing::ThrowsMessage<ArgumentError>(
            AllOf(HasSubstr(file.string()), HasSubstr(reason), IsOnePrintableLine()));
    };

    EXPECT_THAT(read, isRefused("No such file"));
    for (const Case& bad : BadTexts()) {
        SCOPED_TRACE(bad.name);
        Files::Write(file, bad.text);
        EXPECT_THAT(read, isRefused(bad.reason));
    }
    Files::Write(file, R"({"diagnostics": {"minFingers": 5, "maxFingers": 5}})");
    EXPECT_NO_THROW(read());

    // A path is quoted as a key is.
    const auto longPath = folder.path() / std::string(100'000, 'p');
    EXPECT_THAT([&] { Settings::Read(longPath); },
                testing::ThrowsMessage<ArgumentError>(AllOf(
                    HasSubstr(fmt::format("… ({} characters in all)", longPath.string().size())),
                    HasSubstr("File name too long"), IsOnePrintableLine())));
}

TEST_F(SettingsFile, WhatIsNoFileIsRefusedAtOnce) {
    const auto fifo = folder.path() / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const auto& [path, reason] :
         {std::pair<std::filesystem::path, const char*>{"/dev/zero", "not a regular file"},
          {fifo, "not a regular file"},
          {folder.path(), "Is a directory"}}) {
        EXPECT_THAT([&] { Settings::Read(path); },
                    testing::ThrowsMessage<ArgumentError>(
                        AllOf(HasSubstr(path.string()), HasSubstr(reason))));
    }
}

// As a parent or a script would meet it.
TEST_F(SettingsFile, TheGameEndsWithOneLineAndExitCodeTwo) {
    const auto fifo = folder.path() / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::vector<std::pair<std::string, std::filesystem::path>> starts{
        {"/dev/zero", "/dev/zero"},
        {"a pipe", fifo},
        {"a folder", folder.path()},
        {"a long path", folder.path() / std::string(100'000, 'p')}};
    for (const Case& bad : BadTexts()) {
        const auto settings = folder.path() / (std::string(bad.name) + ".json");
        Files::Write(settings, bad.text);
        starts.emplace_back(bad.name, settings);
    }
    for (const auto& [name, settings] : starts) {
        SCOPED_TRACE(name);
        const Outcome outcome = StartGame(settings, folder.path() / "data");
        EXPECT_EQ(outcome.exitCode, 2);
        // It ends at once rather than reading a device or waiting on a pipe. Only reading a
        // megabyte of settings takes longer, most of a second in a debug build.
        std::error_code noFile;
        const bool large = std::filesystem::is_regular_file(settings, noFile) &&
                           std::filesystem::file_size(settings) > (64 << 10);
        EXPECT_LT(outcome.took, std::chrono::seconds(large ? 10 : 1));
        EXPECT_TRUE(outcome.errors.ends_with('\n')) << outcome.errors;
        const std::string line = outcome.errors.substr(0, outcome.errors.size() - 1);
        EXPECT_THAT(line, AllOf(testing::StartsWith("tumo: "), IsOnePrintableLine()));
    }
}

// Null is no value of a number, a truth, a text, a list or a record: in any member it is refused as
// a value of another kind is, rather than starting the game with what ships. A member whose type
// has null for "none", which the settings write for one that is not set, keeps taking it.
TEST_F(SettingsFile, NullInPlaceOfAValueEndsTheGameWithOneLineAndExitCodeTwo) {
    const Json shipped = ToJson(Settings());
    // Every member at every depth, records and lists included, as a path into the file.
    std::vector<Json::json_pointer> members;
    const auto walk = [&](const auto& self, const Json& record,
                          const Json::json_pointer& at) -> void {
        for (const auto& [name, value] : record.items()) {
            members.push_back(at / name);
            if (value.is_object()) self(self, value, at / name);
        }
    };
    walk(walk, shipped, Json::json_pointer());
    ASSERT_GT(members.size(), 50u);

    int refused = 0;
    for (const auto& member : members) {
        const std::string name = member.to_string();
        SCOPED_TRACE(name);
        Json text = shipped;
        text[member] = nullptr;
        const auto settings = folder.path() / "null.json";
        Files::Write(settings, WriteJson(text));
        if (shipped[member].is_null()) {
            EXPECT_NO_THROW(Settings::Read(settings));
            continue;
        }
        ++refused;
        const Outcome outcome = StartGame(settings, folder.path() / "data");
        EXPECT_EQ(outcome.exitCode, 2);
        // The member's place in the file, with dots, as the line names it.
        std::string where = name.substr(1);
        std::ranges::replace(where, '/', '.');
        EXPECT_EQ(outcome.errors, fmt::format("tumo: {}: {}: null where a value belongs\n",
                                              settings.string(), where));
    }
    EXPECT_GT(refused, 50);
}

}  // namespace

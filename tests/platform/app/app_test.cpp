/*
 * Checks that a second start within one process resets what lives in memory but keeps the files,
 * and that the command line is parsed or refused with a clear reason. The first test changes one
 * piece of each kind of state, starts again and looks at them all.
 */
#include "tests/harness/app_test.h"

#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

Static<int> lives{[] { return 3; }};
Event<> onAnything;

TEST_F(AppTest, ASecondStartHasFreshStateAndTheSameFiles) {
    *lives = 1;
    onAnything.Subscribe(AppLifetime(), [] {});
    Time::SetTimeScale(0);
    const auto kept = SceneObject::Create("Kept");
    // Surviving a scene load must not mean surviving a restart.
    kept->KeepAcrossLoads();
    Files::Write(Folders::persistent() / "note.txt", "still here");
    // Lets frames pass, so that a frame count of zero afterwards is the restart's doing.
    RunFor(1);

    StartApp();

    EXPECT_EQ(*lives, 3);
    EXPECT_FALSE(onAnything.HasSubscribers());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_FALSE(kept);
    EXPECT_EQ(Files::ReadText(Folders::persistent() / "note.txt"), "still here");
}

TEST(CommandLine, TakesItsOptionsAndALinkAndSaysWhatIsWrongWithAnythingElse) {
    const auto line =
        CommandLine::Parse({"--size", "800x600", "tumo://open?a=1", "--data-dir", "here"});
    EXPECT_EQ(line.runtime.size, glm::ivec2(800, 600));
    EXPECT_EQ(line.runtime.launchUrl, "tumo://open?a=1");
    EXPECT_EQ(line.runtime.dataDir, "here");

    // Each reason is a part of the message, not all of it. The long option counts 100002
    // characters: its two dashes and 100000 letters.
    const std::pair<std::vector<std::string>, const char*> wrong[]{
        {{"--colour"}, "unknown option"},
        {{"--config"}, "needs a value"},
        {{"--size", "800"}, "takes WxH"},
        {{"--size", "800x0"}, "takes WxH"},
        {{"--size", "800x600x"}, "takes WxH"},
        {{"word"}, "one link"},
        {{"a://b", "c://d"}, "one link"},
        // What the line quotes is escaped, and cut when long.
        {{"--a\u202Eb"}, "\"--a\\u202eb\""},
        {{"--" + std::string(100'000, 'x')}, "xxx… (100002 characters in all)\" (try --help)"},
        {{"--size", "8\u202Ex" + std::string(100'000, '0')}, "not \"8\\u202ex000"}};
    for (const auto& [arguments, reason] : wrong) {
        EXPECT_THAT([&] { CommandLine::Parse(arguments); },
                    ThrowsMessage<ArgumentError>(HasSubstr(reason)));
    }
}

}  // namespace

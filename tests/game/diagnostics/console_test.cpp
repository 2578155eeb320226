/*
 * Checks the diagnostic tools: the on-screen console, the error log files, the shake detector and
 * the small overlays. Most tests write to Log and then look at what each tool has kept, since all
 * of them limit how much they hold or show. The fixture's helper reads the rows of the console,
 * and the overlay test turns on its settings before StartTools, which creates the overlays from
 * them.
 */
#include "game/diagnostics/console/mobile_console.h"
#include "game/diagnostics/overlays/debug_console.h"
#include "game/diagnostics/overlays/fps.h"
#include "game/diagnostics/overlays/tiny_console.h"
#include "game/foundation/config/globals.h"
#include "platform/storage/file_faults.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"
#include "platform/ui/ui_rect.h"
#include "tests/game/diagnostics/diagnostics_test.h"

namespace {

using testing::HasSubstr;
using Tumo::Diagnostics::MobileConsole;

class Console : public DiagnosticsTest {
protected:
    // Fetched anew after each change, because the rows shown differ with the filter and with new
    // messages.
    static std::vector<Ref<Label>> Lines() {
        return MobileConsole::instance->content->sceneObject()->GetAllInChildren<Label>();
    }
};

TEST_F(Console, ShowsTheLatestMessagesByKindAndTheirStackTraces) {
    OpenScene([] {});
    ExpectError("broken");
    for (int i = 0; i < 300; i++) Log::Info("line {}", i);
    // 300 letters of two bytes each make 600 bytes. The row is cut to 256 bytes, which is 128
    // whole letters.
    Log::Info(Strings::Replace(std::string(300, '.'), ".", "ø"));
    Log::Warning("careful");
    Log::Error("broken\nbadly");
    PressKey(KeyCode::F1);
    RunFrames(3);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 249);
    EXPECT_EQ(lines.front()->text(), "line 53");
    EXPECT_EQ(lines[247]->text().size(), 256);
    // Only the first line of a message with several lines is shown in its row.
    EXPECT_EQ(lines.back()->text(), "broken");
    EXPECT_EQ(lines.back()->color(), Color(1, 0, 0));

    Tap("Warnings");
    RunFrames(2);
    lines = Lines();
    ASSERT_EQ(lines.size(), 250);
    // With warnings shown, 247 numbered lines and the long one take rows 0 to 247, so the warning
    // is row 248.
    Tap(lines[248]->sceneObject()->parent());
    // The sanitizers put a frame of their own on top.
    EXPECT_THAT(TextOf("Stack Trace"),
                testing::ContainsRegex("^careful\n\n(CallStack::Here[^\n]*\n)?Log::Write"));
    EXPECT_EQ(TextOf("EXIT"), "BACK");
    // While a stack trace is open, the key goes back to the list instead of closing the console.
    PressKey(KeyCode::F1);
    EXPECT_EQ(TextOf("EXIT"), "EXIT");

    Log::Info("one more");
    Tap("Fade");
    // The new message pushed the oldest one out, so the list now starts one line later.
    EXPECT_EQ(Lines().front()->text(), "line 54");
    EXPECT_FALSE(Target("Clear").IsReachable());
    Tap("Fade");
    Tap("Clear");
    EXPECT_THAT(Lines(), testing::IsEmpty());
    Tap("EXIT");
    EXPECT_FALSE(MobileConsole::instance->isShowing());
}

TEST_F(Console, ErrorsGoToTwoFilesInTurn) {
    const auto first = SaveManager::GetSavePath() / "error1.log";
    const auto second = SaveManager::GetSavePath() / "error2.log";
    ExpectError("fault");
    Log::Error("fault 0");
    // Nothing is written until the setting below is switched on.
    EXPECT_FALSE(Files::Exists(first));

    Globals::gameConstants().writeErrorsToLocalLogfile = true;
    Log::Warning("careful");
    Log::Error("fault 1");
    Guarded([] { throw Error("fault 2"); });
    EXPECT_THAT(
        Files::ReadText(first),
        testing::AllOf(testing::StartsWith("Error: [09/10/2025 09:00:01] fault 1 \nStackTrace: "),
                       HasSubstr(" profileIndex: N/A\n\nException: ["),
                       testing::Not(HasSubstr("careful"))));
    // Every file operation now fails. Logging must not fail with them, and the message still has
    // to reach the console's queue.
    FileFaults::Set([](const FileOperation&) { return FileFault::Fail; });
    Log::Error("fault 3");
    FileFaults::Clear();
    EXPECT_EQ(MobileConsole::instance->logQueue().back().message, "fault 3");

    // This size makes the first file count as full, so the next error starts the second file and
    // replaces its old content.
    Files::Write(first, std::string(500'001, '.'));
    Files::Write(second, "stale");
    Log::Error("fault 4");
    // After the restart the log goes on in the second file behind fault 4, although the first is
    // empty again.
    Files::Write(first, "");
    StartApp();
    StartTools();
    Globals::gameConstants().writeErrorsToLocalLogfile = true;
    Log::Error("fault 5");
    EXPECT_THAT(Files::ReadText(second), testing::MatchesRegex("Error: .*fault 4.*fault 5.*"));
    EXPECT_EQ(Files::Size(first), 0);
}

TEST_F(Console, AShakeCountsOnceAndATiltNotAtAll) {
    ShakeDetector detector(3, 0.75f, {0, -1, 0});
    // Turning from {0, -1, 0} to {1, 0, 0} is a change of about 1.4, which stays below the
    // threshold of 3.
    EXPECT_FALSE(detector.IsShaken({1, 0, 0}));
    EXPECT_TRUE(detector.IsShaken({5, 0, 0}));
    RunFor(0.5);
    // The jump is large, but only 0.5 s have passed since the counted shake, less than the pause
    // of 0.75 s. After 0.8 s the next one counts.
    EXPECT_FALSE(detector.IsShaken({-5, 0, 0}));
    RunFor(0.3);
    EXPECT_TRUE(detector.IsShaken({5, 0, 0}));
}

TEST_F(Console, TheOverlaysKeepWhatTheyShow) {
    EXPECT_FALSE(SceneObject::FindAny<DebugConsole>());
    auto& settings = DiagnosticsSettings::current();
    settings.debugConsole = settings.tinyConsole = settings.fps = true;
    StartTools();
    const auto window = SceneObject::FindAny<DebugConsole>();
    PressKey(KeyCode::BackQuote);
    EXPECT_TRUE(*DebugConsole::show);
    // 118 equal long messages and two short ones, with the warning below, exceed both the 100 rows
    // of the window and the 16,000 characters of the tail.
    for (int i = 0; i < 120; i++) Log::Info(i < 118 ? std::string(200, 'a') : std::to_string(i));
    Log::Warning("careful");
    RunFrames(2);
    EXPECT_EQ(window->shownLogs().size(), 100);
    window->collapse = true;
    // Collapsing folds the equal messages together, which takes 100 rows down to 3.
    EXPECT_EQ(window->shownLogs().size(), 3);

    const std::string& tail = SceneObject::FindAny<TinyConsole>()->errors();
    EXPECT_EQ(tail.size(), 16'000);
    // The tail drops its oldest text and keeps the end, so the latest messages survive.
    EXPECT_THAT(tail, testing::EndsWith("Log: 119: \nWarning: careful: \n"));

    const std::string word(60, 'x');
    FPS::Log(word + " " + word + "\n short ");
    // A line too long for the overlay breaks between words and goes on with an indent of two
    // spaces. Each word keeps a space after it, and the space before "short" is dropped.
    EXPECT_THAT(*FPS::logtext, testing::ElementsAre(word + " ", "  " + word + " ", "short "));
}

}  // namespace

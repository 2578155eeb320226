/*
 * Checks the two subtitle parsers on text and then the video screen in the running app. The parser
 * tests go through tables of input and expected cues, with times in seconds. After that a parser
 * is asked for the cue at rising times, as a player does. The VideoScreen fixture launches the
 * app, opens an empty scene and puts the screen's template in it; the tests then follow one
 * showing to its end, to a skip or to a failure.
 */
#include "family/shell/video/subtitles.h"
#include "family/shell/video/video_screen_controller.h"
#include "platform/device/device.h"
#include "platform/scene/resources.h"
#include "platform/text/unicode.h"
#include "platform/video/video_player.h"
#include "tests/family/shell/shell_test.h"

namespace {

using testing::ElementsAre;

using Cues = std::vector<SubtitleBlock>;
using namespace std::string_literals;

/// The text in UTF-16 or UTF-32, with its byte-order mark.
std::string Encoded(std::string_view text, int unitSize, bool bigEndian) {
    std::vector<std::uint32_t> units;
    if (unitSize == 2) {
        // The mark goes through the same encoding as the text, so its bytes come out in the order
        // that the reader has to detect.
        const std::u16string utf16 = u"\uFEFF"s + Unicode::ToUtf16(text);
        units.assign(utf16.begin(), utf16.end());
    } else {
        const std::u32string utf32 = U"\uFEFF"s + Unicode::Decode(text);
        units.assign(utf32.begin(), utf32.end());
    }
    std::string bytes;
    for (const std::uint32_t unit : units) {
        for (int i = 0; i < unitSize; ++i) {
            // The mark FEFF in two bytes shows the order: big end first shifts by 8 and then 0 and
            // gives FE FF, little end first shifts by 0 and then 8 and gives FF FE.
            const int shift = 8 * (bigEndian ? unitSize - 1 - i : i);
            bytes += static_cast<char>(unit >> shift & 0xFF);
        }
    }
    return bytes;
}

// One row of a parser table. A cue lists its number, start, end and text, so {1, 1, 4.5, "Hi"} is
// cue 1 from 1 to 4.5 seconds.
struct SubtitleCase {
    const char* name;
    std::string text;
    Cues cues;
};

// Has to stand before the tables, which use it while they are being initialised.
const std::string oneCue = "1\n00:00:01,000 --> 00:00:02,000\nHi\n";

// Cues without a number are counted from 1, while a number that is given is kept even when an
// earlier cue was dropped. Hours may pass a day: 100:00:00,000 is 360000 seconds. A line with a
// number belongs to the next cue if times follow it, as the 2 does in the case without blank
// lines, and is text otherwise, as the 10 is.
const SubtitleCase subRipCases[]{
    {"two cues, two lines",
     "1\r\n00:00:01,000 --> 00:00:04,500\r\nHello\r\nworld\r\n\r\n"
     "2\r\n00:01:00,000 --> 00:01:01,000\r\nEnd",
     {{1, 1, 4.5, "Hello\nworld"}, {2, 60, 61, "End"}}},
    {"UTF-8 byte-order mark", "\xEF\xBB\xBF" + oneCue, {{1, 1, 2, "Hi"}}},
    {"UTF-16, little end first",
     Encoded(oneCue + "\n2\n00:00:03,000 --> 00:00:04,000\nBlåbær", 2, false),
     {{1, 1, 2, "Hi"}, {2, 3, 4, "Blåbær"}}},
    {"UTF-16, big end first", Encoded(oneCue, 2, true), {{1, 1, 2, "Hi"}}},
    {"UTF-32, little end first", Encoded(oneCue, 4, false), {{1, 1, 2, "Hi"}}},
    {"UTF-32, big end first", Encoded(oneCue, 4, true), {{1, 1, 2, "Hi"}}},
    {"no numbers",
     "00:00:01,000 --> 00:00:02,000\nOne\n\n00:00:03,000 --> 00:00:04,000\nTwo\n",
     {{1, 1, 2, "One"}, {2, 3, 4, "Two"}}},
    {"damaged times drop their cue only",
     "1\n00:00:01,000 --> 00:00:02,000\nOne\n\n2\n00:00:03,000 -> 00:00:04,000\nLost\n\n"
     "3\n00:00:05,000 --> 00:00:06,000\nThree\n",
     {{1, 1, 2, "One"}, {3, 5, 6, "Three"}}},
    {"times without milliseconds",
     "1\n00:00:01 --> 00:00:10\nNo\n\n2\n00:00:11,000 --> 00:00:12,000\nYes",
     {{2, 11, 12, "Yes"}}},
    {"points, and a position after the times",
     "1\n00:00:01.000 --> 00:00:02.000  X1:10 X2:20 Y1:5 Y2:6\nA\n",
     {{1, 1, 2, "A"}}},
    {"no blank line between cues, and a number as text",
     "1\n00:00:01,000 --> 00:00:02,000\nOne\n2\n00:00:03,000 --> 00:00:04,000\n10\n\n"
     "3\n00:00:05,000-->00:00:06,000\n\n4\n00:00:07,000 --> 00:00:08,000\nFour",
     {{1, 1, 2, "One"}, {2, 3, 4, "10"}, {3, 5, 6, ""}, {4, 7, 8, "Four"}}},
    {"long and short hours",
     "1\n100:00:00,000 --> 100:00:01,000\nLate\n\n2\n0:00:01,000 --> 0:00:02,000\nEarly",
     {{1, 360000, 360001, "Late"}, {2, 1, 2, "Early"}}},
    {"out of range",
     "1\n00:60:00,000 --> 00:61:00,000\nNo\n\n2\n00:00:60,000 --> 00:00:61,000\nNo\n\n"
     "3\n00:00:01,0000 --> 00:00:02,000\nNo",
     {}},
};

// Cues have the number 0 here, and an identifier is not kept. Hours may be left out: 00:01.000 is
// 1 second and 01:00:00.000 is 3600. A zero character in the text becomes U+FFFD, and the suffix s
// on that literal keeps what follows the zero, where a plain literal would end.
const SubtitleCase webVttCases[]{
    {"identifiers, notes and settings",
     "WEBVTT\n\nNOTE a --> b\n\nname\n00:01.000 --> 00:04.000 align:start\nHi\nthere\n\n"
     "01:00:00.000-->01:00:02.000\nEnd",
     {{0, 1, 4, "Hi\nthere"}, {0, 3600, 3602, "End"}}},
    {"no signature", "00:01.000 --> 00:02.000\nNo header\n", {}},
    {"a signature that runs on", "WEBVTTX\n\n00:01.000 --> 00:02.000\nx\n", {}},
    {"a signature that is not first", "\nWEBVTT\n\n00:01.000 --> 00:02.000\nx\n", {}},
    {"a signature with a title, after a byte-order mark",
     "\xEF\xBB\xBFWEBVTT\tTumo\nKind: captions\n\n00:01.000 --> 00:02.000\nx\n",
     {{0, 1, 2, "x"}}},
    {"a cue right below the signature", "WEBVTT\n00:01.000 --> 00:02.000\nx", {{0, 1, 2, "x"}}},
    {"old Mac line breaks", "WEBVTT\r\r00:01.000 --> 00:02.000\rx\ry", {{0, 1, 2, "x\ny"}}},
    {"an arrow ends the text",
     "WEBVTT\n\n00:00.000 --> 00:01.000\na\n00:01.000 --> 00:02.000\nb\nid\n00:02.000 --> "
     "00:03.000\nc",
     {{0, 0, 1, "a"}, {0, 1, 2, "b\nid"}, {0, 2, 3, "c"}}},
    {"hours of a day and more",
     "WEBVTT\n\n24:00:00.000 --> 100:00:00.000\nday",
     {{0, 86400, 360000, "day"}}},
    {"zeros",
     "WEBVTT\n\n00:00.000 --> 00:01.000\0 line:0\nA\0B\n\n00:01.000 --> 00:02.000\nC"s,
     {{0, 0, 1, "A\uFFFDB"}, {0, 1, 2, "C"}}},
    {"a form feed is white space", "WEBVTT\n\n00:00.000\f-->\f00:01.000\nA", {{0, 0, 1, "A"}}},
    {"an empty cue",
     "WEBVTT\n\n00:00.000 --> 00:01.000\n\n00:01.000 --> 00:02.000\nB",
     {{0, 0, 1, ""}, {0, 1, 2, "B"}}},
};

/// Each of these times, where the first cue's are, loses that cue alone.
const char* const badWebVttTimes[]{
    "00:00:00.000 x--> 00:00:01.000", "00 --> 00:01.000",
    "0:00.000 --> 00:01.000",         "00:00:00 --> 00:00:01.000",
    "00:00.000 -> 00:01.000",         "00:00.000\v-->\v00:01.000",
    "00:60.000 --> 00:61.000",        "00:00:60.000 --> 00:00:61.000",
    "00:00.00 --> 00:01.000",         "00:00.000 --> 00:01.0000",
    "-00:00.000 --> 00:01.000",
};

TEST(Subtitles, SubRipIsReadAsPlayersReadIt) {
    for (const SubtitleCase& row : subRipCases)
        EXPECT_THAT(SRTParser().LoadText(row.text), testing::ElementsAreArray(row.cues))
            << row.name;
}

TEST(Subtitles, WebVttIsReadByItsRules) {
    for (const SubtitleCase& row : webVttCases)
        EXPECT_THAT(VTTParser().LoadText(row.text), testing::ElementsAreArray(row.cues))
            << row.name;
    for (const char* times : badWebVttTimes) {
        // The good cue after the bad one shows that the parser picks up again and drops no more
        // than the cue with the wrong times.
        const std::string text = "WEBVTT\n\n"s + times + "\nbad\n\n00:02.000 --> 00:03.000\ngood";
        EXPECT_THAT(VTTParser().LoadText(text), ElementsAre(SubtitleBlock{0, 2, 3, "good"}))
            << testing::PrintToString(times);
    }
}

TEST(Subtitles, AreUsedUpAsTimePasses) {
    // One parser serves all the questions, and they are asked in order of time because cues are
    // used up on the way.
    VTTParser parser;
    parser.LoadFromString("WEBVTT\n\n00:01.000 --> 00:02.000\nOne\n\n00:03.000 --> 00:04.000\nTwo");
    EXPECT_EQ(parser.GetForTime(0), &VTTParser::Blank);
    EXPECT_EQ(parser.GetForTime(1)->Text, "One");
    // A cue holds from its start up to but not including its end. Between cues the answer is the
    // shared Blank, and after the last one it is null, so a caller can tell a pause from the end.
    EXPECT_EQ(parser.GetForTime(2), &VTTParser::Blank);
    EXPECT_EQ(parser.GetForTime(3.5)->Text, "Two");
    EXPECT_EQ(parser.GetForTime(4), nullptr);
}

// Holds one video screen in an otherwise empty scene. The app is launched first because showing
// the screen needs the family manager.
class VideoScreen : public ShellTest {
protected:
    void SetUp() override {
        Play();
        OpenScene([] {});
        screen = Resources::LoadTemplate(VideoScreenViewController::templatePath)
                     .Instantiate()
                     ->Get<VideoScreenViewController>();
    }

    // The task ends with the first completion that the launch reports, or fails with its error.
    Task<ScreenController::Completion> Show() { return screen->Launch(&family()).First(); }

    void TouchWithFourFingers() {
        // All four fingers are down in the same frame, at 0.2, 0.3, 0.4 and 0.5 of the width, and
        // are lifted together a frame later.
        for (int finger = 0; finger < 4; ++finger) FingerDown({0.2f + finger * 0.1f, 0.5f}, finger);
        RunFrames();
        for (int finger = 0; finger < 4; ++finger) FingerUp(finger);
        RunFrames(2);
    }

    Ref<VideoScreenViewController> screen;
};

TEST_F(VideoScreen, TheGamesOwnSubtitlesAreRead) {
    VTTParser parser;
    parser.LoadFromResoucesPath("Subtitles/Splash");
    EXPECT_EQ(parser.GetForTime(0.5)->Text, "Who is asleep there?");
    // 1.3 falls in the pause between the two cues.
    EXPECT_EQ(parser.GetForTime(1.3), &VTTParser::Blank);
    const SubtitleBlock* second = parser.GetForTime(1.5);
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, (SubtitleBlock{0, 1.5, 2.8, "Wake up, it is time to read!"}));
    EXPECT_EQ(parser.GetForTime(2.8), nullptr);
}

TEST_F(VideoScreen, PlaysToItsEndWithSubtitles) {
    const auto shown = Show();
    WaitFor("a cue", [] { return static_cast<bool>(Captioned("Who is asleep there?")); });
    // The device may not fall asleep during the video, and this must be undone when the showing
    // ends, also when it ends in an error as in the last test.
    EXPECT_TRUE(Device::keepsAwake());
    Await(shown);
    EXPECT_FALSE(Device::keepsAwake());
    EXPECT_TRUE(Logged("View Video"));
}

TEST_F(VideoScreen, FourFingersTwiceRevealTheSkipButton) {
    const auto shown = Show();
    // The touches are made only once the video is playing.
    WaitFor("the video", [&] { return screen->view()->videoPlayer->isPlaying(); });
    TouchWithFourFingers();
    // One touch with four fingers is not enough; the button comes with the second.
    EXPECT_FALSE(Target::Find("Skip"));
    TouchWithFourFingers();
    Tap("Skip");
    // Skipping counts as a normal end, and the task is already finished right after the tap.
    EXPECT_TRUE(shown.succeeded());
    EXPECT_TRUE(Logged("Video Skipped"));
}

TEST_F(VideoScreen, FailsIfTheClosestCutCannotBePlayed) {
    auto& cuts = screen->productVideoSettings.settings;
    // Adds a cut whose file does not exist. With the first cut widened to 1200, the missing one is
    // the closest and gets chosen, and its error must reach the caller although another cut is
    // there.
    cuts.push_back({.embeddedVideoPath = "Videos/None.mp4", .width = 160, .height = 90});
    cuts.front().width = 1200;
    ExpectError("video player error:");
    EXPECT_THROW(Await(Show()), Error);
    EXPECT_FALSE(Device::keepsAwake());
}

}  // namespace

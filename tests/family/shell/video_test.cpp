#include "family/shell/video/subtitles.h"
#include "family/shell/video/video_screen_controller.h"
#include "platform/device/device.h"
#include "platform/scene/resources.h"
#include "platform/video/video_player.h"
#include "tests/family/shell/shell_test.h"

namespace {

using testing::ElementsAre;

TEST(Subtitles, CuesAreReadAndTheRestIsPassedOver) {
    EXPECT_THAT(
        SRTParser().LoadText("1\r\n00:00:01,000 --> 00:00:04,500\r\nHello\r\nworld\r\n\r\n"
                             "2\n00:00:05 -> 6\nLost\n\n3\n00:01:00,000 --> 00:01:01,000\nEnd"),
        ElementsAre(SubtitleBlock{1, 1, 4.5, "Hello\nworld"}, SubtitleBlock{2, 60, 61, "End"}));
    EXPECT_THAT(
        VTTParser().LoadText("WEBVTT\n\nNOTE a --> b\n\nname\n00:01.000 --> 00:04.000 "
                             "align:start\nHi\nthere\n\n01:00:00.000-->01:00:02.000\nEnd"),
        ElementsAre(SubtitleBlock{0, 1, 4, "Hi\nthere"}, SubtitleBlock{0, 3600, 3602, "End"}));
}

TEST(Subtitles, AreUsedUpAsTimePasses) {
    VTTParser parser;
    parser.LoadFromString("00:01.000 --> 00:02.000\nOne\n\n00:03.000 --> 00:04.000\nTwo");
    EXPECT_EQ(parser.GetForTime(0), &VTTParser::Blank);
    EXPECT_EQ(parser.GetForTime(1)->Text, "One");
    EXPECT_EQ(parser.GetForTime(2), &VTTParser::Blank);
    EXPECT_EQ(parser.GetForTime(3.5)->Text, "Two");
    EXPECT_EQ(parser.GetForTime(4), nullptr);
}

class VideoScreen : public ShellTest {
protected:
    void SetUp() override {
        Play();
        OpenScene([] {});
        screen = Resources::LoadTemplate(VideoScreenViewController::templatePath)
                     .Instantiate()
                     ->Get<VideoScreenViewController>();
    }

    Task<ScreenController::Completion> Show() { return screen->Launch(&family()).First(); }

    void TouchWithFourFingers() {
        for (int finger = 0; finger < 4; ++finger) FingerDown({0.2f + finger * 0.1f, 0.5f}, finger);
        RunFrames();
        for (int finger = 0; finger < 4; ++finger) FingerUp(finger);
        RunFrames(2);
    }

    Ref<VideoScreenViewController> screen;
};

TEST_F(VideoScreen, PlaysToItsEndWithSubtitles) {
    const auto shown = Show();
    WaitFor("a cue", [] { return static_cast<bool>(Captioned("Who is asleep there?")); });
    EXPECT_TRUE(Device::keepsAwake());
    Await(shown);
    EXPECT_FALSE(Device::keepsAwake());
    EXPECT_TRUE(Logged("View Video"));
}

TEST_F(VideoScreen, FourFingersTwiceRevealTheSkipButton) {
    const auto shown = Show();
    WaitFor("the video", [&] { return screen->view()->videoPlayer->isPlaying(); });
    TouchWithFourFingers();
    EXPECT_FALSE(Target::Find("Skip"));
    TouchWithFourFingers();
    Tap("Skip");
    EXPECT_TRUE(shown.succeeded());
    EXPECT_TRUE(Logged("Video Skipped"));
}

TEST_F(VideoScreen, FailsIfTheClosestCutCannotBePlayed) {
    auto& cuts = screen->productVideoSettings.settings;
    cuts.push_back({.embeddedVideoPath = "Videos/None.mp4", .width = 160, .height = 90});
    cuts.front().width = 1200;
    ExpectError("video player error:");
    EXPECT_THROW(Await(Show()), Error);
    EXPECT_FALSE(Device::keepsAwake());
}

}  // namespace

/*
 * Plays clips that ffmpeg makes on the spot and checks the picture, the sound, the clock and the
 * events of one player. The fixture writes its clips to the temporary folder, which the backend
 * also serves under /videos, so a test can open them by path or by URL. Start() empties the shared
 * event list and waits for the first event, RunToTheEnd() waits until playing is over, and the
 * tests then compare the list.
 */
#include "platform/video/video_player.h"

#include <fstream>

#include "platform/audio/audio_output.h"
#include "platform/render/texture.h"
#include "platform/storage/files.h"
#include "tests/backend/backend.h"
#include "tests/harness/app_test.h"
#include "tests/platform/audio/tones.h"
#include "tools/pipeline/process.h"

using testing::ElementsAre;

namespace {

class VideoPlayerTest : public AppTest {
protected:
    VideoPlayerTest() {
        player->onStarted.Subscribe(player, [this] { events.push_back("started"); });
        player->onEnded.Subscribe(player, [this] { events.push_back("ended"); });
        player->onError.Subscribe(player, [this] { events.push_back("error"); });
        backend.ServeFolder("/videos", temporaryFolder());
    }

    /// Four seconds at ten pictures a second: red, then blue, with a tone of 440 Hz.
    std::string MakeVideo(const std::string& name) const {
        const std::string file = temporaryFolder() / name;
        // Two colours of two seconds each are joined to four. At ten pictures a second, -g 10 puts
        // a key frame on every whole second, where a playlist's one-second segments can be cut:
        // live.m3u8 gets live0.ts to live3.ts.
        Pipeline::Run({"ffmpeg", "-f", "lavfi", "-i",
                       "color=red:64x48:10:2[a];color=blue:64x48:10:2[b];[a][b]concat", "-f",
                       "lavfi", "-i", "sine=440:d=4", "-g", "10", "-movflags", "faststart",
                       "-hls_time", "1", file});
        return file;
    }

    void Start(std::string url) {
        events.clear();
        player->url = std::move(url);
        player->Play();
        EXPECT_TRUE(events.empty());
        // The first event may as well be the error. ASSERT_TRUE leaves only this helper, so the
        // test goes on after a timeout.
        ASSERT_TRUE(RunUntil([&] { return !events.empty(); }, patience));
    }

    void RunToTheEnd() {
        ASSERT_TRUE(RunUntil([&] { return !player->isPlaying(); }, patience));
    }

    bool ShowsRed() const {
        // The point lies within both the 64 by 48 picture and the 33 by 20 texture of the live
        // test.
        const Color color = player->targetTexture->PixelAt(20, 10);
        return color.r > 0.8f && color.b < 0.2f;
    }

    /// Whether the video module's libraries are mapped into the process.
    static bool DecoderLibrariesLoaded() {
        std::ifstream maps("/proc/self/maps");
        for (std::string line; std::getline(maps, line);) {
            if (line.find("libtumo-video") != std::string::npos ||
                line.find("libavcodec") != std::string::npos)
                return true;
        }
        return false;
    }

    static constexpr double patience = 200;

    Backend backend;
    Ref<VideoPlayer> player = SceneObject::Create("Video")->Add<VideoPlayer>();
    std::vector<std::string> events;
};

TEST_F(VideoPlayerTest, PlaysAFileWithItsSoundAndCanBeHeld) {
    AudioOutput::UseLoopback();
    Start(MakeVideo("clip.mp4"));
    EXPECT_EQ(player->targetTexture->width(), 64);
    EXPECT_NEAR(player->length(), 4, 0.1);
    // 63 frames of a sixtieth of a second make 1.05 s, well inside the two red seconds.
    RunFrames(63);
    EXPECT_NEAR(player->time(), 1.05, 0.001);
    EXPECT_TRUE(ShowsRed());
    EXPECT_NEAR(Tones::Hertz(AudioOutput::Render(0.5f)), 440, 25);

    player->SetSpeed(0);
    RunFor(5);
    EXPECT_LT(Tones::AudibleSeconds(AudioOutput::Render(0.5f)), 0.05f);
    // The step goes to the start of the next picture, from 1.05 to 1.1 s, and not a full tenth of
    // a second on.
    player->StepForward();
    EXPECT_NEAR(player->time(), 1.1, 0.001);

    player->SetSpeed(1);
    // 1.1 + 2.8 = 3.9 s is still short of the end; the 0.2 s that follow pass it.
    RunFor(2.8);
    EXPECT_FALSE(ShowsRed());
    EXPECT_THAT(events, ElementsAre("started"));
    RunFor(0.2);
    EXPECT_THAT(events, ElementsAre("started", "ended"));
}

TEST_F(VideoPlayerTest, LetsItsLibrariesGoOnceTheLastClipIsDoneWith) {
    if (!VideoPlayer::unloadsItsLibraries)
        GTEST_SKIP() << "Under the sanitizers the libraries stay, so that what they keep for good "
                        "is not reported as leaked";
    EXPECT_FALSE(DecoderLibrariesLoaded());
    Start(MakeVideo("clip.mp4"));
    EXPECT_TRUE(DecoderLibrariesLoaded());
    RunToTheEnd();
    EXPECT_THAT(events, ElementsAre("started", "ended"));
    // The clip's decoding is over, and with it what its libraries hold.
    EXPECT_FALSE(DecoderLibrariesLoaded());

    Start(MakeVideo("again.mp4"));
    EXPECT_THAT(events, ElementsAre("started"));
    player->Stop();
    EXPECT_FALSE(DecoderLibrariesLoaded());
}

TEST_F(VideoPlayerTest, ALiveStreamHoldsWhileItsServerStallsAndThenGoesOn) {
    MakeVideo("live.m3u8");
    // live3.ts holds the last second, from 3 to 4 s, so the clock can't get past 3 while it
    // stalls.
    backend.Inject({.kind = BackendFault::Stall, .path = ".*/live3.ts"});
    player->targetTexture = Texture::Create(33, 20);
    Start(backend.url("/videos/live.m3u8"));
    EXPECT_TRUE(ShowsRed());
    ASSERT_TRUE(RunUntil([&] { return player->time() > 2; }, patience));
    RunFor(3);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_LE(player->time(), 3.01);

    backend.ClearFaults();
    RunToTheEnd();
    EXPECT_THAT(events, ElementsAre("started", "ended"));
    EXPECT_NEAR(player->time(), 4, 0.1);
    EXPECT_EQ(backend.requests(".*/live3.ts").size(), 1u);
    EXPECT_FALSE(ShowsRed());
}

TEST_F(VideoPlayerTest, WhatIsCutShortOrMissingRaisesTheError) {
    const std::string whole = MakeVideo("whole.mp4"), cut = temporaryFolder() / "cut.mp4";
    // With faststart the index stands at the front, so half the file can still be opened and fails
    // only further on.
    Files::Write(cut, Files::ReadBytes(whole).substr(0, Files::Size(whole) / 2));
    MakeVideo("live.m3u8");
    Files::Delete(temporaryFolder() / "live3.ts");
    // A server's playlist must not reach this device's files.
    Files::Write(
        temporaryFolder() / "sly.m3u8",
        fmt::format(
            "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile://{}/live0.ts\n#EXT-X-ENDLIST\n",
            temporaryFolder().string()));

    for (const std::string& url :
         {cut, backend.url("/videos/cut.mp4"), backend.url("/videos/live.m3u8"),
          backend.url("/videos/sly.m3u8"), backend.url("/none"), "concat:" + whole,
          std::string()}) {
        Start(url);
        RunToTheEnd();
        // Only the last event counts, as a clip that breaks midway may have raised started first.
        EXPECT_EQ(events.back(), "error") << url;
    }
}

TEST_F(VideoPlayerTest, CanBeDestroyedWhileItWaitsOrFromItsOwnEvent) {
    backend.Inject({.kind = BackendFault::Stall});
    player->url = backend.url("/videos/none.mp4");
    player->Play();
    ASSERT_TRUE(RunUntil([&] { return !backend.requests().empty(); }, patience));

    player->onStarted.Subscribe(player, [this] { player->sceneObject()->DestroyNow(); });
    // Takes the place of the request that still hangs. The wait in Start() reads only the events,
    // so it can go on after the player is destroyed.
    Start(MakeVideo("clip.mp4"));
    RunFrames(2);
    EXPECT_FALSE(player);
}

}  // namespace

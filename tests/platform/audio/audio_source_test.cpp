/*
 * Tests playback in two ways. Without a device, sounds only take up time as frames pass, and the
 * tests check their state and the record of starts. After UseLoopback, Render returns the mixed
 * samples, which are measured for pitch, loudness and length.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_output.h"
#include "platform/core/time.h"
#include "platform/runtime/application.h"
#include "tests/harness/app_test.h"
#include "tests/platform/audio/tones.h"

using namespace Tones;
using testing::ElementsAre;

namespace {

class AudioSourceTest : public AppTest {
protected:
    static Ref<AudioSource> NewSource(Ref<AudioClip> clip) {
        return SceneObject::Create("Source")->Add<AudioSource>(clip);
    }

    /// What is heard of the source's clip from its start.
    static Samples Hear(const Ref<AudioSource>& source, float seconds = 1.2f) {
        source->Play();
        return AudioOutput::Render(seconds);
    }

    // Throws away the first 0.1 seconds, so that a sound fading out does not count, and measures
    // the next 0.1.
    static bool IsSilent() {
        AudioOutput::Render(0.1f);
        return Loudness(AudioOutput::Render(0.1f)) < 1e-4f;
    }

    std::shared_ptr<AudioClip> tone = AudioClip::Create("tone", Sine(440, 1));
};

TEST_F(AudioSourceTest, ClipsTakeTheirTimeWithoutADeviceAndAreNotDecoded) {
    const auto clip = std::make_shared<AudioClip>("line", 1, [] {
        ADD_FAILURE() << "decoded";
        return std::nullopt;
    });
    const auto source = NewSource(clip);
    // Sounds must keep running although game time is stopped.
    Time::SetTimeScale(0);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    RunFrames(30);
    source->SetPitch(2);
    // The first 30 frames used half of the one-second clip. At double pitch the other half takes
    // 15 frames: after 14 it still plays, after 16 it has ended.
    RunFrames(14);
    EXPECT_TRUE(source->isPlaying());
    RunFrames(2);
    EXPECT_FALSE(source->isPlaying());
    source->SetLoop(true);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    RunFrames(100);
    // 100 frames at double pitch cover 3.33 seconds, which is a third of the way into the fourth
    // round of the loop.
    EXPECT_NEAR(source->time(), 1 / 3.0f, 0.01f);
    source->SetLoop(false);
    // The remaining two thirds need 20 frames at this pitch, hence a check after 19 and another
    // after 21.
    RunFrames(19);
    EXPECT_TRUE(source->isPlaying());
    RunFrames(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsLieOnTopAndEveryStartIsRecorded) {
    const auto source = NewSource(tone);
    source->playOnActivation = true;
    source->SetLoop(true);
    source->sceneObject()->SetActive(false);
    source->Play();
    source->sceneObject()->SetActive(true);
    source->PlayOneShot(AudioClip::Load("Sounds/Pop"));
    source->SetClip(nullptr);
    // The looping clip has been taken away, so it is the one-shot that still counts as playing.
    EXPECT_TRUE(source->isPlaying());
    RunFor(0.5);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_THAT(AudioOutput::playedClips(), ElementsAre("tone", "Pop"));
}

TEST_F(AudioSourceTest, AMissingClipIsNamed) {
    EXPECT_EQ(AudioClip::Find("Sounds/Pop"), AudioClip::Load("Sounds/Pop"));
    EXPECT_FALSE(AudioClip::Find("Sounds/Plop"));
    EXPECT_THAT([] { AudioClip::Load("Sounds/Plop"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("Sounds/Plop")));
}

TEST_F(AudioSourceTest, PitchTwoDoublesTheFrequencyAndHalvesTheLength) {
    AudioOutput::UseLoopback();
    const auto source = NewSource(tone);
    const Samples plain = Hear(source);
    EXPECT_NEAR(Hertz(plain), 440, 5);
    EXPECT_NEAR(AudibleSeconds(plain), 1, 0.01);

    source->SetPitch(2);
    const Samples high = Hear(source);
    EXPECT_NEAR(Hertz(high), 880, 10);
    EXPECT_NEAR(AudibleSeconds(high), 0.5, 0.01);
}

TEST_F(AudioSourceTest, TheLowPassDullsAndTheReverbRings) {
    AudioOutput::UseLoopback();
    const auto bright = AudioClip::Create("bright", Sine(5000, 1));
    const auto low = NewSource(tone), high = NewSource(bright);
    // Measured before the filter is switched on, as the limits below are relative to each tone's
    // own loudness.
    const float lowBefore = Loudness(Hear(low)), highBefore = Loudness(Hear(high));
    low->SetLowPass(true);
    high->SetLowPass(true);
    EXPECT_GT(Loudness(Hear(low)), 0.7f * lowBefore);
    EXPECT_LT(Loudness(Hear(high)), 0.1f * highBefore);
    EXPECT_TRUE(IsSilent());

    low->SetReverb(true);
    // Renders just the length of the tone, so that IsSilent listens directly after its end, where
    // only the reverb is left.
    Hear(low, 1);
    EXPECT_FALSE(IsSilent());
}

TEST_F(AudioSourceTest, FallsSilentInEveryWayItShould) {
    AudioOutput::UseLoopback();
    // Resetting the tone has to stay last, since each round builds its source from it.
    const std::function<void(AudioSource&)> ways[] = {
        [](AudioSource& source) { source.Stop(); },
        [](AudioSource& source) { source.SetClip(nullptr); },
        [](AudioSource& source) { source.SetVolume(0); },
        [](AudioSource& source) { source.SetEnabled(false); },
        [](AudioSource& source) { source.sceneObject()->DestroyNow(); },
        [](AudioSource&) { Application::SetPaused(true); },
        [this](AudioSource&) { tone.reset(); },
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(&way - ways);
        const auto source = NewSource(tone);
        // Without the loop the tone would end by itself within the 1.2 seconds of Hear, and the
        // silence would prove nothing.
        source->SetLoop(true);
        Hear(source);
        // Unloading a clip that is being played must not cut it off, which the next line checks.
        tone->Unload();
        EXPECT_FALSE(IsSilent());
        way(*source);
        EXPECT_TRUE(IsSilent());
        // One of the ways destroys the source, after which the Ref tests false.
        if (source) source->Stop();
        Application::SetPaused(false);
    }
}

TEST_F(AudioSourceTest, ACrowdOfSoundsNeverCutsAMoreImportantOne) {
    AudioOutput::UseLoopback();
    const auto crowd = NewSource(nullptr), narrator = NewSource(tone);
    narrator->SetPriority(0);
    for (int i = 0; i < 600; ++i) {
        // Starts halfway, so the narrator has to find a place among 300 sounds and then keep it
        // while 300 more arrive.
        if (i == 300) narrator->Play();
        crowd->PlayOneShot(tone, 0);
    }
    EXPECT_FALSE(IsSilent());
}

TEST_F(AudioSourceTest, WhatIsNoLongerHeardIsLetGoOncePastABudget) {
    AudioOutput::UseLoopback();
    // Each is some 0.9 MB decoded, so that five are more than is kept.
    const Samples sound = Sine(440, 10);
    // Sized once and never grown, because each loader keeps a reference to its own element.
    std::vector<int> decodings(8);
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (int& count : decodings) {
        clips.push_back(std::make_shared<AudioClip>("long", 10, [&count, sound] {
            ++count;
            return sound;
        }));
    }
    const auto held = NewSource(clips[0]), other = NewSource(nullptr);
    held->SetLoop(true);
    held->Play();
    // Makes a clip needed and at once unheard, so that it becomes one that may be let go.
    const auto playBriefly = [&](std::size_t clip) {
        other->SetClip(clips[clip]);
        other->Play();
        other->Stop();
    };
    for (std::size_t clip = 1; clip < clips.size(); ++clip) playBriefly(clip);
    playBriefly(clips.size() - 1);
    playBriefly(1);
    // Clip 0 is never let go while it loops. The last clip is still kept when it is played again,
    // but clip 1 has been dropped by then and is decoded a second time.
    EXPECT_THAT(decodings, ElementsAre(1, 2, 1, 1, 1, 1, 1, 1));
    EXPECT_FALSE(IsSilent());
    held->Stop();
    EXPECT_TRUE(IsSilent());
}

}  // namespace

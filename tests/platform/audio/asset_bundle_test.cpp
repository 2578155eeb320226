/*
 * Packs two tones into a bundle, opens it from a file or from memory, and plays or decodes the
 * clips. The tones differ in pitch, so the frequency measured in the rendered output tells which
 * clip was played. Closing a bundle must end everything that came from it.
 */
#include "platform/audio/asset_bundle.h"

#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/files.h"
#include "tests/harness/app_test.h"
#include "tests/platform/audio/tones.h"

namespace {

using AssetBundleTest = AppTest;

std::string Pack(float seconds) {
    AssetBundleWriter writer("norwegian");
    writer.AddClip("Words/Ål.wav", Tones::Sine(300, seconds).Encode(Samples::Encoding::Vorbis));
    writer.AddClip("Words/is.wav", Tones::Sine(600, seconds).Encode(Samples::Encoding::Flac));
    // Names that differ only in case count as duplicates. A refused clip leaves the writer usable,
    // as Bytes is still called afterwards.
    EXPECT_THROW(writer.AddClip("words/IS.wav", Samples().Encode(Samples::Encoding::Wav)),
                 ArgumentError);
    EXPECT_THROW(writer.AddClip("notes.txt", "no sound"), ArgumentError);
    return writer.Bytes();
}

TEST_F(AssetBundleTest, ItsClipsPlayUntilItIsClosed) {
    const auto file = temporaryFolder() / "pack";
    EXPECT_FALSE(AssetBundle::OpenFromFile(file));
    Files::Write(file, Pack(2));
    const auto bundle = AssetBundle::OpenFromFile(file);
    // With the path gone, the clips loaded below cannot come from reopening the file.
    Files::Delete(file);
    EXPECT_EQ(bundle->name(), "norwegian");
    EXPECT_THAT(AssetBundle::openBundles(), testing::ElementsAre(bundle));
    EXPECT_FALSE(bundle->LoadClip("Words/ost.wav"));

    // The lookup ignores case beyond ASCII as well, and the clip's name keeps the spelling it was
    // packed with.
    const auto clip = bundle->LoadClip("WORDS/ål.wav");
    EXPECT_EQ(clip, bundle->LoadClip("Words/Ål.wav"));
    EXPECT_EQ(clip->name(), "Ål");
    EXPECT_FLOAT_EQ(clip->length(), 2);

    AudioOutput::UseLoopback();
    const auto source = SceneObject::Create("Narrator")->Add<AudioSource>(clip);
    source->Play();
    EXPECT_NEAR(Tones::Hertz(AudioOutput::Render(0.5f)), 300, 5);

    bundle->Close();
    EXPECT_FALSE(bundle);
    EXPECT_FALSE(clip);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(AssetBundle::openBundles().empty());
    // Leaves room for a short tail after the close, but not for continued playing.
    EXPECT_LT(Tones::AudibleSeconds(AudioOutput::Render(0.5f)), 0.05f);
}

TEST_F(AssetBundleTest, DamagedBytesAreRefusedOrHarmless) {
    const std::string pack = Pack(0.05f);
    EXPECT_FALSE(AssetBundle::OpenFromMemory(pack + 'x'));
    // Tries each of the first 100 bytes, then every 37th, to keep the number of rounds down.
    for (std::size_t at = 0; at < pack.size(); at += at < 100 ? 1 : 37) {
        EXPECT_FALSE(AssetBundle::OpenFromMemory(pack.substr(0, at))) << at;
        std::string changed = pack;
        changed[at] = '\xff';
        // A changed byte may go unnoticed, and then each listed clip must still load and decode
        // without a crash; the sound it gives is not checked.
        if (const auto bundle = AssetBundle::OpenFromMemory(changed)) {
            for (const std::string& name : bundle->assetNames()) bundle->LoadClip(name)->Decode();
            bundle->Close();
        }
    }
}

}  // namespace

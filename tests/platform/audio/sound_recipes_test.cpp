/*
 * Runs the tumo-sounds program on small recipe files in a temporary folder, then decodes the FLAC
 * files it writes and measures them. Each Build replaces the input folder but keeps the output and
 * cache, so a second call in the same test shows how the tool deals with earlier results.
 */
#include "platform/storage/files.h"
#include "tests/harness/app_test.h"
#include "tests/platform/audio/tones.h"
#include "tools/pipeline/process.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class SoundRecipesTest : public testing::Test {
protected:
    void Build(const std::string& name, const std::string& text) const {
        Files::DeleteFolder(root / "in");
        Files::CreateFolder(root / "in");
        Files::Write(root / "in" / name, text);
        // The tool is looked up beside the running test executable, which Linux gives through this
        // link, so the working directory does not matter.
        const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        Pipeline::Run({programs / "tumo-sounds", root / "in", root / "out", root / "cache"});
    }

    Samples Clip(const std::string& name) const {
        return Samples::Decode(Files::ReadBytes(root / "out" / (name + ".flac"))).value();
    }

    // Declared before root, which is initialised from it.
    TemporaryFolder folder;
    const std::filesystem::path root = folder.path();
};

TEST_F(SoundRecipesTest, ClipsAreTrimmedAndLevelledAndFollowTheirParts) {
    const std::string sounds =
        "sound Menu/Beep level=-20\n at=0.5 use Tone\n"
        "sound Click level=-6\n synth 0.01 square 900\n";
    Build("a.sounds", "part Tone\n synth 0.4 sine 500 then pad 0 1\n" + sounds);
    const Samples beep = Clip("Menu/Beep");
    // The late start and the padding are silence and get trimmed, which leaves the 0.4 seconds of
    // the tone.
    EXPECT_NEAR(beep.seconds(), 0.4, 0.01);
    // A level of -20 dB is 10^(-20/20) = 0.1 as root mean square.
    EXPECT_NEAR(Tones::Loudness(beep), 0.1, 0.005);
    EXPECT_NEAR(Tones::Hertz(beep), 500, 10);
    EXPECT_LT(std::ranges::max(Clip("Click").values), 0.9f);
    EXPECT_FALSE(Files::Exists(root / "out/Tone.flac"));

    // Only the part changes here, not the text of the sound that uses it, so a result cached for
    // the sound alone would still give 500.
    Build("a.sounds", "part Tone\n synth 0.4 sine 700\n" + sounds);
    EXPECT_NEAR(Tones::Hertz(Clip("Menu/Beep")), 700, 10);

    Build("Tune.abc", "% sound loop=2\nX:1\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 12\nCEGc|\n");
    // At 120 quarter notes a minute each lasts half a second, so four make exactly two.
    EXPECT_EQ(Clip("Tune").seconds(), 2);
    // The input that made this clip is gone, so its old output has to go as well.
    EXPECT_FALSE(Files::Exists(root / "out/Click.flac"));
}

TEST_F(SoundRecipesTest, ALoopHasNoSeam) {
    Build("a.sounds",
          "sound Wind loop=3\n bed pinknoise then bandpass 400 2q\n"
          " scatter=4 vary=3 gain=-20 synth 0.9 sine 210\n all reverb 30\n");
    const Samples wind = Clip("Wind");
    ASSERT_EQ(wind.seconds(), 3);
    const auto& values = wind.values;
    EXPECT_LT(std::abs(values.front() - values.back()), 0.01f);

    // Puts the end in front of the beginning, as a listener hears it when the loop comes round. A
    // fade or a doubled stretch there would shift its loudness away from that of the whole.
    Samples seam{.values = {values.end() - 8000, values.end()}};
    seam.values.insert(seam.values.end(), values.begin(), values.begin() + 8000);
    EXPECT_NEAR(Tones::Loudness(seam) / Tones::Loudness(wind), 1, 0.25);
}

TEST_F(SoundRecipesTest, AFaultNamesItsFileAndLine) {
    for (const std::string line :
         {"sinth 1 sine 440", "synth sine 440", "synth 1 sign 440",
          "synth 1 sine 440 then lowpas 900", "gian=-3 synth 1 sine 440",
          "gain=loud synth 1 sine 440", "notes kazoo c", "notes harp c $ ?", "notes harp z",
          "use Other", "use Good", "bed pinknoise", "all reverb lots", "sound Good", "sound Empty",
          "sound ../Out\nsynth 1 sine 440"}) {
        EXPECT_THAT([&] { Build("a.sounds", "sound Good\n synth 0.1 sine 440\n" + line); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("a.sounds:3: error: ")))
            << line;
    }
    EXPECT_THAT([&] { Build("b.abc", "X:1\nK:C\nCDEF|\nC^^^D|\n"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("b.abc:4: error: ")));
}

}  // namespace

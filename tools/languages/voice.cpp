/*
 * Turns text or a recording into a short compressed clip. Synthesize has espeak-ng speak an
 * Utterance and PrepareRecording decodes a file, then both hand their samples to Finish. Finish
 * works on one Samples value in place, and each step counts on the one before: mix to mono, trim,
 * cut, fade, set the level, encode. Sound that cannot be used is refused through the Text it came
 * from.
 */
#include "tools/languages/voice.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <fmt/format.h>

#include "platform/audio/samples.h"
#include "tools/pipeline/build_files.h"
#include "tools/pipeline/process.h"

namespace Languages {
namespace {

/// The RMS level of speech, pauses aside: -20 dB.
constexpr float loudness = 0.1f;
// About -1 dB. Where the two limits disagree, this one wins over loudness, so a clip with sharp
// peaks stays quieter than -20 dB.
constexpr float highestPeak = 0.89f;
/// These two are shares of the clip's peak.
constexpr float silenceBelow = 0.01f, pauseBelow = 0.03f;
// Serves twice: as the stretch over which Level looks for pauses, and as the shortest clip that
// Finish accepts.
constexpr float windowSeconds = 0.02f;
constexpr float edgeSeconds = 0.004f, cutSeconds = 0.06f;

float PeakOf(const Samples& sound) {
    float peak = 0;
    for (const float value : sound.values) peak = std::max(peak, std::abs(value));
    return peak;
}

// Works in place: frame 5 is read from values 10 and 11 and written to 5, so no value is
// overwritten before it is read. The channel count changes last, because the frame count is still
// needed for the stereo layout.
void MixDown(Samples& sound) {
    if (sound.channels == 1) return;
    for (std::size_t frame = 0; frame < sound.frameCount(); ++frame)
        sound.values[frame] = (sound.values[2 * frame] + sound.values[2 * frame + 1]) / 2;
    sound.values.resize(sound.frameCount());
    sound.channels = 1;
}

// With a peak of 0.5, values up to 0.005 are cut from both ends, but quiet stretches inside stay.
// In pure silence the floor is 0 and nothing lies above it, so the clip ends up empty, which
// Finish then refuses.
void Trim(Samples& sound) {
    const float floor = PeakOf(sound) * silenceBelow;
    const auto isHeard = [&](float value) { return std::abs(value) > floor; };
    std::vector<float>& values = sound.values;
    values.erase(std::find_if(values.rbegin(), values.rend(), isHeard).base(), values.end());
    values.erase(values.begin(), std::ranges::find_if(values, isHeard));
}

// Both ramps are linear and reach zero at the outermost sample. At 24000 Hz, 0.004 s is 96
// samples, so the value at index 48 is halved. The check against the count keeps clips shorter
// than a ramp within bounds.
void Fade(Samples& sound, float inSeconds, float outSeconds) {
    const std::size_t count = sound.values.size();
    for (std::size_t at = 0; at < count && at < inSeconds * sound.rate; ++at)
        sound.values[at] *= at / (inSeconds * sound.rate);
    for (std::size_t at = 0; at < count && at < outSeconds * sound.rate; ++at)
        sound.values[count - 1 - at] *= at / (outSeconds * sound.rate);
}

// Needs a clip that is neither empty nor silent, since it divides by the peak and by the energy.
// With a peak of 0.5 and speech at 0.05 the gain is min(1.78, 2) = 1.78; with a peak of 0.2 it is
// min(4.45, 2) = 2.
void Level(Samples& sound) {
    const float peak = PeakOf(sound);
    const std::size_t window = windowSeconds * sound.rate;
    double energy = 0, count = 0;
    for (std::size_t start = 0; start < sound.values.size(); start += window) {
        const auto values =
            std::span(sound.values).subspan(start, std::min(window, sound.values.size() - start));
        double sum = 0;
        for (const float value : values) sum += value * value;
        // Pauses are left out of the average, or a clip with long pauses would seem quiet and be
        // raised too far.
        if (std::sqrt(sum / values.size()) < peak * pauseBelow) continue;
        energy += sum;
        count += values.size();
    }
    const float gain = std::min<float>(highestPeak / peak, loudness / std::sqrt(energy / count));
    for (float& value : sound.values) value *= gain;
}

std::string Finish(Samples sound, float longestSeconds, const Text& source) {
    MixDown(sound);
    Trim(sound);
    if (sound.seconds() < windowSeconds) source.Refuse(Quoted(source.value) + " makes no sound");
    // A limit of 0 means none. The length is compared after trimming, so silence at the start does
    // not use it up.
    const bool isCut = longestSeconds > 0 && sound.seconds() > longestSeconds;
    if (isCut) sound.values.resize(longestSeconds * sound.rate);
    Fade(sound, edgeSeconds, isCut ? cutSeconds : edgeSeconds);
    // Comes after the cut and the fades, so that the level is measured on what will be heard.
    Level(sound);
    return sound.Encode(Samples::Encoding::Vorbis);
}

}  // namespace

// A new field that changes the sound must be added here too.
std::string Utterance::key() const {
    return fmt::format("{} {} {} {} {} {}", voice, pitch, wordsPerMinute, playbackSpeed,
                       longestSeconds, text.value);
}

// The synthesizer's library keeps state from one text to the next and cannot share threads. A run
// of its program for each clip is cheap enough, and makes a clip depend on nothing but its text.
std::string Synthesize(const Utterance& utterance) {
    // The option -z leaves out the pause after the last sentence, and -b 1 declares the text to be
    // UTF-8.
    std::optional<Samples> sound = Samples::Decode(Pipeline::Run(
        {"espeak-ng", "--stdout", "-z", "-b", "1", "-a", "70", "-v", utterance.voice, "-p",
         std::to_string(utterance.pitch), "-s", std::to_string(utterance.wordsPerMinute)},
        utterance.text.value + '\n'));
    if (!sound) utterance.text.Refuse(Quoted(utterance.text.value) + " cannot be spoken");
    // Only the rate changes, not the samples: at a speed of 1.5, 22050 Hz becomes 33075 Hz, which
    // is both faster and higher. Finish therefore applies longestSeconds to the time as played.
    sound->rate = std::lround(sound->rate * utterance.playbackSpeed);
    return Finish(std::move(*sound), utterance.longestSeconds, utterance.text);
}

std::string PrepareRecording(const std::filesystem::path& file) {
    const Text source{file.filename(), file};
    std::optional<Samples> sound = Samples::Decode(Pipeline::ReadFile(file));
    if (!sound) source.Refuse("this is not a WAV, FLAC or Ogg file");
    return Finish(std::move(*sound), 0, source);
}

}  // namespace Languages

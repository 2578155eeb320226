/*
 * Edits mono samples in memory, and leaves synthesis and effects to the sox program, which takes
 * and returns raw 32-bit floats through its standard streams. Times in seconds become sample
 * counts at one fixed rate, so waves can be mixed without converting them. Levels given in
 * decibels become plain factors before they touch the samples.
 */
#include "tools/sounds/wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "tools/pipeline/process.h"

namespace {

constexpr float silenceDb = -56;
constexpr float highestPeakDb = -1.5f;
constexpr float decayDb = -40;
constexpr float loudnessWindowSeconds = 0.1f;
constexpr float reverbTailSeconds = 4;

std::size_t Count(float seconds) {
    return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * Wave::rate));
}

// Raw floats have no header, so the rate and channel count are spelt out on both the input and the
// output side.
Wave RunSox(std::vector<std::string> input, const std::string& firstEffect,
            const std::vector<std::string>& rest, std::string_view bytes = {}) {
    // -R makes noise the same each time.
    std::vector<std::string> command{"sox", "-R", "-V1", "-r", std::to_string(Wave::rate),
                                     "-c",  "1"};
    command.insert(command.end(), input.begin(), input.end());
    command.insert(command.end(),
                   {"-t", "f32", "-r", std::to_string(Wave::rate), "-c", "1", "-", firstEffect});
    command.insert(command.end(), rest.begin(), rest.end());

    const std::string output = Pipeline::Run(command, bytes);
    Wave wave;
    wave.values.resize(output.size() / sizeof(float));
    output.copy(reinterpret_cast<char*>(wave.values.data()), wave.values.size() * sizeof(float));
    return wave;
}

// Follows a quarter of a sine, from 0 through 0.707 halfway. A reverse iterator makes it a fade
// out; the squares of the two curves add up to about 1 where they overlap. A count of 0 changes
// nothing.
template <class Iterator>
void Fade(Iterator from, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) from[i] *= std::sin(std::numbers::pi / 2 * i / count);
}

// The floor is relative to the peak and worked out once, before any samples are erased. In a
// silent wave nothing lies above it, so a trim leaves the wave empty.
auto IsAudibleIn(const Wave& wave) {
    return [floor = wave.peak() * FromDecibels(silenceDb)](float v) { return std::abs(v) > floor; };
}

}  // namespace

float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

Wave Wave::Synthesize(const std::vector<std::string>& arguments) {
    return RunSox({"-n"}, "synth", arguments);
}

void Wave::Apply(const std::vector<std::string>& effects) {
    if (effects.empty()) return;
    // Effects that react to level then work the same however loud the wave was.
    Normalise();
    // SoX ends a reverb with its input.
    if (std::ranges::count(effects, "reverb") > 0)
        values.resize(values.size() + Count(reverbTailSeconds));
    // The gain leaves the effects some headroom, and keeps SoX from taking a misspelt first effect
    // for the name of a file to write.
    std::vector<std::string> chain{"-18"};
    chain.insert(chain.end(), effects.begin(), effects.end());
    *this = RunSox({"-t", "f32", "-"}, "gain", chain,
                   {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(float)});
}

float Wave::peak() const {
    float peak = 0;
    for (const float value : values) peak = std::max(peak, std::abs(value));
    return peak;
}

void Wave::Scale(float factor) {
    for (float& value : values) value *= factor;
}

void Wave::Normalise() {
    if (const float top = peak(); top > 0) Scale(1 / top);
}

// Slides a window along the wave, keeping a running sum of squares. The wave must not be silent,
// as both gains divide by its loudness or peak; Mix throws on silence before Render gets here.
void Wave::SetLevel(float decibels) {
    const std::size_t window = Count(loudnessWindowSeconds);
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        energy += values[i] * values[i];
        if (i >= window) energy -= values[i - window] * values[i - window];
        most = std::max(most, energy);
    }
    // Divides by the full window even if the wave is shorter, so a very short sound counts as
    // quieter than it measures.
    const auto level = static_cast<float>(std::sqrt(most / window));
    // The smaller gain wins: at level 0.1 and peak 0.8, a target of -20 dB gives a gain of 1,
    // below the limit of about 1.05.
    Scale(std::min(FromDecibels(decibels) / level, FromDecibels(highestPeakDb) / peak()));
}

void Wave::FadeIn(float seconds) {
    Fade(values.begin(), std::min(Count(seconds), values.size()));
}

void Wave::FadeOut(float seconds) {
    Fade(values.rbegin(), std::min(Count(seconds), values.size()));
}

void Wave::Decay(float seconds) {
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] *= FromDecibels(decayDb * i / rate / seconds);
}

void Wave::TrimStart() {
    values.erase(values.begin(), std::ranges::find_if(values, IsAudibleIn(*this)));
}

void Wave::TrimEnd() {
    // The base of the reverse iterator is the place just after the last audible sample, so that
    // sample stays.
    values.erase(std::find_if(values.rbegin(), values.rend(), IsAudibleIn(*this)).base(),
                 values.end());
}

void Wave::Add(const Wave& other, float atSeconds, float gain, float speed) {
    if (other.values.empty()) return;
    const std::size_t start = Count(atSeconds), last = other.values.size() - 1;
    // At speed 2, 101 samples become 51; at speed 0.5 they become 201. Pitch and length change
    // together.
    const auto count = static_cast<std::size_t>(last / static_cast<double>(speed)) + 1;
    values.resize(std::max(values.size(), start + count));
    for (std::size_t i = 0; i < count; ++i) {
        const double place = i * static_cast<double>(speed);
        // Rounding could carry the place past the end, so both neighbours are held to the last
        // sample.
        const std::size_t before = std::min(static_cast<std::size_t>(place), last);
        values[start + i] +=
            gain * std::lerp(other.values[before], other.values[std::min(before + 1, last)],
                             static_cast<float>(place - before));
    }
}

void Wave::Fold(float seconds) {
    const std::size_t length = Count(seconds);
    // The remainder lets a long tail go round more than once: with a length of 100, sample 250 is
    // added to sample 50.
    for (std::size_t i = length; i < values.size(); ++i) values[i % length] += values[i];
    values.resize(length);
}

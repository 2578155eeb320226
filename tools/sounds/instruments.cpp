/*
 * Turns a score in ABC notation into mono samples, using abc2midi to make a MIDI file and
 * fluidsynth to play it. The files between these steps live in a scratch folder that vanishes when
 * Perform returns or throws. Also resolves instrument names to the program numbers that scores
 * use.
 */
#include "tools/sounds/instruments.h"

#include <charconv>
#include <map>
#include <sstream>

#include "tools/pipeline/build_files.h"
#include "tools/pipeline/process.h"

namespace {

constexpr int programCount = 128;

// Numbers count from 0, as in the MIDI message itself. Names are looked up before the text is
// tried as a number.
const std::map<std::string, int> programs{
    {"piano", 0},        {"epiano", 4},      {"celesta", 8},     {"glockenspiel", 9},
    {"musicbox", 10},    {"vibraphone", 11}, {"marimba", 12},    {"xylophone", 13},
    {"bells", 14},       {"accordion", 21},  {"guitar", 24},     {"bass", 32},
    {"pizzicato", 45},   {"harp", 46},       {"timpani", 47},    {"strings", 48},
    {"choir", 52},       {"trumpet", 56},    {"trombone", 57},   {"tuba", 58},
    {"horn", 60},        {"oboe", 68},       {"bassoon", 70},    {"clarinet", 71},
    {"flute", 73},       {"recorder", 74},   {"panflute", 75},   {"whistle", 78},
    {"ocarina", 79},     {"pad", 89},        {"banjo", 105},     {"kalimba", 108},
    {"tinklebell", 112}, {"steeldrum", 114}, {"woodblock", 115}, {"taiko", 116},
    {"tom", 117},        {"seashore", 122},  {"bird", 123},      {"applause", 126}};

/// abc2midi carries on after an error, and says "Error in line-char 7-12 : what".
void ThrowFirstError(const std::string& report) {
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("Error")) continue;
        const std::size_t digit = std::min(line.find_first_of("0123456789"), line.size());
        throw ScoreError{std::max(1, std::atoi(&line[digit])), line.substr(line.find(':') + 2)};
    }
}

}  // namespace

std::optional<int> ProgramOf(const std::string& instrument) {
    if (const auto named = programs.find(instrument); named != programs.end()) return named->second;
    int number = -1;
    const char* end =
        std::from_chars(instrument.data(), instrument.data() + instrument.size(), number).ptr;
    // Anything left after the digits is refused, as in "12x". Empty text and numbers too big for
    // an int leave -1 in place, and are refused by that.
    if (*end || number < 0 || number >= programCount) return std::nullopt;
    return number;
}

Samples Perform(const std::string& score) {
    const Pipeline::ScratchFolder scratch;
    const std::string abc = scratch / "tune.abc", midi = scratch / "tune.mid",
                      wav = scratch / "tune.wav";
    Pipeline::WriteFile(abc, score);
    ThrowFirstError(Pipeline::Run({"abc2midi", abc, "-o", midi}));
    if (!std::filesystem::exists(midi)) throw ScoreError{1, "there is no tune: it needs X: and K:"};

    Samples mono;
    // Reverb and chorus are switched off with -R 0 and -C 0, and the rate is that of the result,
    // so nothing needs resampling.
    Pipeline::Run({"fluidsynth", "-niq", "-f", "/dev/null", "-R", "0", "-C", "0", "-r",
                   std::to_string(mono.rate), "-O", "float", "-T", "wav", "-F", wav, SOUND_FONT,
                   midi});
    const std::optional<Samples> stereo = Samples::Decode(Pipeline::ReadFile(wav));
    if (!stereo) throw ScoreError{1, "the tune is too long"};
    for (std::size_t i = 0; i + 1 < stereo->values.size(); i += 2) {
        // The sum is not halved: equal values of 0.2 on both sides give 0.4.
        mono.values.push_back(stereo->values[i] + stereo->values[i + 1]);
    }
    return mono;
}

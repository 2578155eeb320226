#pragma once

#include <string>

#include "tools/languages/source.h"

namespace Languages {

/// Something to be said, and how.
struct Utterance {
    /// Words, or phonemes in [[double brackets]].
    Text text;
    /// The synthesizer's language and variant: "en-us+f3".
    std::string voice;
    int pitch = 50;
    int wordsPerMinute = 130;
    /// Above 1 it is played fast, which makes the speaker small; below, huge.
    float playbackSpeed = 1;
    /// If above 0, it is faded out this soon.
    float longestSeconds = 0;

    /// All that its sound depends on.
    std::string key() const;
};

/// Both give a compressed clip at the common loudness, with no silence at its ends.
std::string Synthesize(const Utterance& utterance);
std::string PrepareRecording(const std::filesystem::path& file);

}  // namespace Languages

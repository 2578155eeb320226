#pragma once

#include <optional>
#include <string>

#include "platform/audio/samples.h"

/// The General MIDI program of an instrument, given by name or by its number from 0 to 127.
std::optional<int> ProgramOf(const std::string& instrument);

/// What abc2midi found wrong with a score.
struct ScoreError {
    int line = 1;
    std::string message;
};

/// Plays the first tune of an ABC file, dry and in mono, until it has rung out. Throws ScoreError.
Samples Perform(const std::string& score);

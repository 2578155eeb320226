#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/words/word_helper.h"
#include "game/save/curriculum/alphabet_type.h"
#include "game/save/curriculum/test_type.h"
#include "platform/storage/json_fwd.h"

namespace Tumo::Progression {

/// The words of one lock. The first is the answer.
using Puzzle = std::vector<std::string>;

/// A puzzle while its words are being drawn.
struct PuzzleInfo {
    /// Begins with every word and letter of the current language.
    PuzzleInfo(TestType testType, int points, int levelIndex);

    TestType testType;
    int points;
    int levelIndex;
    /// What may still be drawn.
    Tamrion::Helpers::WordHelper wordHelper;
    Puzzle puzzle;

    /// Adds a word, and rules out all that sound like it.
    void Take(const std::string& word);
};

/// Draws a letter, or a word of one length, for a puzzle.
struct Rule {
    /// Of a letter, and of a word that is to be the answer.
    AlphabetType alphabet = AlphabetType::Full;
    int letterCount = 1;

    /// After the answer, one of those most like it. A rule for a letter always finds one.
    std::optional<std::string> GetWord(const PuzzleInfo& info) const;
    /// What the traces of the puzzles call it.
    std::string displayName() const;

    void Describe(JsonFields& f);
};

}  // namespace Tumo::Progression

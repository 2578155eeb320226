#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/languages/source.h"

namespace Languages {

/// How a language's letters and groups of letters sound, in espeak's phonemes.
class LetterSounds {
public:
    struct Sound {
        /// The spelling, numbered from its second sound on: "oo", "oo2".
        std::string id;
        std::string phonemes;
        /// How it is said on its own, if the translator gave that.
        std::string alone;
        Text source;
    };
    /// Letters of a word that make one sound.
    struct Group {
        std::vector<int> indexes;
        std::string soundId;
    };
    struct Analysis {
        /// Leaves out the single letters that have their usual sound.
        std::vector<Group> groups;
        std::vector<int> silent;
    };

    LetterSounds() = default;
    explicit LetterSounds(const Table& table);

    /// By spelling; the usual sound comes first.
    const std::map<std::string, std::vector<Sound>>& all() const { return sounds_; }

    /// The usual sounds of a piece of a word, as a beginner would read it.
    std::vector<Sound> SoundOut(const Text& letters) const;

    /// Lines a word's letters up with the phonemes that it is really said with, so that "sh" is a
    /// group in "ship" but not in "mishap", and "oo" has one sound in "moon" and another in "book".
    Analysis Analyse(const std::string& word, const std::vector<std::string>& phonemes) const;

private:
    std::map<std::string, std::vector<Sound>> sounds_;
};

}  // namespace Languages

#pragma once

#include <string>
#include <vector>

#include "game/level/verozero/verozero_data.h"
#include "platform/scene/behaviour.h"

class AudioClip;

/// A vowel creature in a scene.
class Verozero final : public Behaviour {
public:
    /// Its vowel, or "$" for the trio.
    std::string verozeroKey;
    /// One record, or the trio's three.
    std::vector<VerozeroData> verozeroData;
    std::vector<Ref<AudioClip>> shortJingles;

    /// One of its first two short jingles, for the caller to play; empty if it has none.
    Ref<AudioClip> PlayJingle() const;
    void AddWordFound(std::string word) { wordsFound_.push_back(std::move(word)); }
    const std::vector<std::string>& wordsFound() const { return wordsFound_; }

private:
    std::vector<std::string> wordsFound_;
};

#pragma once

#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

class Word;

/// A cluster of single letters, on and below its object, that all show one of the level's vowels.
class VowelGroup final : public Behaviour {
public:
    const std::vector<Ref<Word>>& vowels() const { return vowels_; }
    /// In capitals, in small letters or in both by turns, as chance has it.
    void SetVowels(const std::string& vowel);

private:
    void OnCreate() override;
    void OnStart() override;

    std::vector<Ref<Word>> vowels_;
};

#pragma once

#include <string>

#include "platform/scene/behaviour.h"

/// Notes in the current profile what the child plays with and is tested on, for the parents'
/// report. It does not save. It keeps nothing itself, so it also works in a scene that has none.
class ReportManager final : public Behaviour {
public:
    static inline Ref<ReportManager> instance;

    static void UpdateVowelsPlayedWith(const std::string& vowel);
    static void UpdateConsonantsPlayedWith(const std::string& consonant);
    /// These two take single letters as well.
    static void UpdateWordsPlayedWith(const std::string& word);
    static void UpdateWordsTested(const std::string& word);

private:
    void OnCreate() override { instance = this; }
};

/*
 * Passes what the child meets on to the current profile's curriculum. The profile is fetched at
 * each call, so a change of child takes effect at once; one must be loaded, or currentProfile
 * throws.
 */
#include "game/save/report/report_manager.h"

#include "game/save/curriculum/curriculum_data.h"
#include "game/save/save_manager.h"

void ReportManager::UpdateVowelsPlayedWith(const std::string& vowel) {
    SaveManager::currentProfile()->curriculum.UpdateVowelsPlayedWith(vowel);
}

void ReportManager::UpdateConsonantsPlayedWith(const std::string& consonant) {
    SaveManager::currentProfile()->curriculum.UpdateConsonantsPlayedWith(consonant);
}

void ReportManager::UpdateWordsPlayedWith(const std::string& word) {
    const auto profile = SaveManager::currentProfile();
    // The profile's language decides whether a single letter is a vowel.
    profile->curriculum.UpdateWordsPlayedWith(word, profile->language);
}

void ReportManager::UpdateWordsTested(const std::string& word) {
    const auto profile = SaveManager::currentProfile();
    profile->curriculum.UpdateWordsTested(word, profile->language);
}

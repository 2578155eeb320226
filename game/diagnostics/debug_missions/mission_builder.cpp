/*
 * Fills a single Mission through chained setters, and Get adds what is still open. The setters and
 * Get share that one object through a shared pointer, so a setter called after Get changes the
 * mission that was already handed out.
 */
#include "game/diagnostics/debug_missions/mission_builder.h"

#include <algorithm>
#include <limits>

#include "game/content/localization/localization_manager.h"
#include "game/foundation/current_language.h"
#include "game/foundation/mission.h"
#include "game/foundation/words/vowels.h"
#include "game/foundation/words/word_helper.h"
#include "platform/core/random.h"
#include "platform/text/unicode.h"

namespace Tamrion::Helpers {

MissionBuilder::MissionBuilder() : mission_(std::make_shared<Mission>()) {
    mission_->debugMission = true;
}

MissionBuilder& MissionBuilder::SetSeed(int seed) {
    using Limits = std::numeric_limits<int>;
    mission_->debugSeed = seed != 0 ? seed : Random::Range(Limits::min(), Limits::max());
    return *this;
}

MissionBuilder& MissionBuilder::AddWord(const std::string& word) {
    return word.empty() ? *this : AddWords({word});
}

MissionBuilder& MissionBuilder::AddWords(const std::vector<std::string>& words) {
    mission_->debugKeywords.insert(mission_->debugKeywords.end(), words.begin(), words.end());
    return *this;
}

MissionBuilder& MissionBuilder::AddVowels(const std::vector<std::string>& vowels) {
    // Decided once, before the loop, so repeats within the first batch are kept. Adding {a, a} to
    // an empty list gives two entries, and adding {a, e} afterwards appends only e.
    const bool areFirst = mission_->vowels.empty();
    for (const std::string& vowel : vowels) {
        if (areFirst || std::ranges::count(mission_->vowels, vowel) == 0)
            mission_->vowels.push_back(vowel);
    }
    return *this;
}

MissionBuilder& MissionBuilder::SetConsonant(char32_t consonant) {
    mission_->crystalConsonant = Unicode::Encode(consonant);
    return *this;
}

std::shared_ptr<Mission> MissionBuilder::Get() {
    const Language language = CurrentLanguage();
    if (mission_->debugKeywords.empty()) AddWord(WordHelper().Get());
    // One empty entry for each keyword keeps the two lists equally long. It must come after the
    // fallback word above, which can still add a keyword.
    mission_->keywordsGUID.assign(mission_->debugKeywords.size(), "");
    for (const std::string& keyword : mission_->debugKeywords)
        AddVowels(StringExtensionMethods::GetAllVowels(keyword, language));
    if (mission_->crystalConsonant.empty()) {
        mission_->crystalConsonant =
            Random::Pick(LocalizationManager::RequireAlphabet(language).consonantsUsedInTheGame);
    }
    // Sending the stored seed through SetSeed again replaces a 0 with a random number and leaves
    // other seeds unchanged.
    SetSeed(mission_->debugSeed);
    return mission_;
}

}  // namespace Tamrion::Helpers

#include "game/flow/missions/mission_creator.h"

#include <algorithm>
#include <array>

#include "game/content/words/book_word_manager.h"
#include "game/content/words/vowels.h"
#include "game/flow/levels/level.h"
#include "game/save/profile.h"
#include "game/save/records/book_data.h"
#include "platform/core/random.h"
#include "platform/core/static.h"

namespace {

constexpr std::size_t maxVowels = 3;

/// By world: the levels that have not been handed out in this round.
Static<std::array<std::vector<std::shared_ptr<Level>>, 4>> levelPools;

}  // namespace

MissionCreator::Keywords MissionCreator::GetNextKeywords(Profile& profile, World world) {
    Keywords keywords;
    int chapter = 0;
    for (int taken = 0; taken <= static_cast<int>(world); taken++) {
        const auto word = GetNextBookWord(profile);
        if (!word || (taken > 0 && word->chapterIndex != chapter)) break;
        chapter = word->chapterIndex;

        auto vowels = StringExtensionMethods::GetAllUniqueVowels(word->word, profile.language);
        while (vowels.size() > maxVowels)
            vowels.erase(vowels.begin() + Random::Index(vowels.size()));
        if (keywords.uniqueVowels.size() + vowels.size() > maxVowels) break;
        for (const std::string& vowel : vowels) {
            if (!std::ranges::count(keywords.uniqueVowels, vowel))
                keywords.uniqueVowels.push_back(vowel);
        }
        BookWordManager::GetBookProgressByGUID(word->guid, profile)->SetHasBeenPlacedOnMap();
        keywords.guids.push_back(word->guid);
    }
    return keywords;
}

std::shared_ptr<BookWord> MissionCreator::GetNextBookWord(const Profile& profile) {
    std::shared_ptr<BookWord> next;
    for (const auto& progress : profile.book.bookProgress) {
        if (progress->hasBeenPlacedOnMap()) continue;
        const auto word = BookWordManager::GetBookWordByGUID(progress->guid(), profile.language);
        if (word && (!next || word->priority < next->priority)) next = word;
    }
    return next;
}

void MissionCreator::ResetLevelPools() {
    *levelPools = {};
}

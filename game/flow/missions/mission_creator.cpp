/*
 * Draws the keywords of a new mission, then a level that suits them. The order matters, because
 * the vowels of the words decide whether a level with water may be drawn. GetNextKeywords takes
 * words from the book, or makes them up, and marks them as placed in the profile, so a call uses
 * them up even if the mission is dropped later. The level pools are static, shared by all calls,
 * and refilled on demand.
 */
#include "game/flow/missions/mission_creator.h"

#include <algorithm>
#include <array>

#include "game/content/localization/localization_manager.h"
#include "game/flow/levels/level_manager.h"
#include "game/foundation/mission.h"
#include "game/foundation/words/vowels.h"
#include "game/level/builder/tutorial_level.h"
#include "game/level/words/word_manager.h"
#include "game/save/profile.h"
#include "game/save/records/book_data.h"
#include "game/save/records/book_word.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/records/level.h"
#include "platform/core/enum_names.h"
#include "platform/core/error.h"
#include "platform/core/guid.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/static.h"

namespace {

constexpr std::size_t maxVowels = 3;

using Levels = std::vector<std::shared_ptr<Level>>;

/// By world: the levels that have not been handed out in this round.
Static<std::array<Levels, 4>> levelPools;

// The world's number serves as the chapter, so words made up in one GetNextKeywords call pass its
// test for a common chapter.
std::shared_ptr<BookWord> MakePostBookWord(const Profile& profile, World world) {
    return std::make_shared<BookWord>(
        Guid::New(), WordManager::GetRandomWordWithLessThan4UniqueVowels(profile.language),
        static_cast<int>(world), -1, BookWord::postBookPriority);
}

// A book word already has its progress in the profile. A made-up word has none, so both its
// progress and the word itself are stored there, for later lookups by GUID.
void MarkPlaced(Profile& profile, const std::shared_ptr<BookWord>& word) {
    if (!word->IsPostBookWord())
        return BookWordManager::GetBookProgressByGUID(word->guid, profile)->SetHasBeenPlacedOnMap();
    profile.book.postBookProgress.push_back(std::make_shared<BookProgress>(word->guid));
    profile.book.postBookProgress.back()->SetHasBeenPlacedOnMap();
    profile.book.postBookWords.Set(word->guid, word);
}

/// What a level is drawn from: the dry ones once, and for a swimmer the wet ones twice.
Levels Lots(const Levels& pool, bool hasSwimmer) {
    // Two dry levels and one wet give a swimmer four lots, two of them wet, so the chance of water
    // is one half. Without a swimmer there are two lots.
    Levels lots;
    for (const auto& level : pool)
        lots.insert(lots.end(), !level->hasWater ? 1 : hasSwimmer ? 2 : 0, level);
    return lots;
}

}  // namespace

std::shared_ptr<Mission> MissionCreator::CreateMission(Profile& profile, World world) {
    Keywords keywords = GetNextKeywords(profile, world);
    const auto mission = std::make_shared<Mission>();
    mission->world = world;
    mission->postBookMission = keywords.postBook;
    mission->keywordsGUID = std::move(keywords.guids);
    if (mission->keywordsGUID.empty()) Log::Error("Mission was Created without keywords!");
    mission->vowels = std::move(keywords.uniqueVowels);
    mission->crystalConsonant = Random::Pick(
        LocalizationManager::RequireAlphabet(profile.language).consonantsUsedInTheGame);
    mission->level = GetNewLevel(world, mission->vowels);
    return mission;
}

MissionIdentifierObject MissionCreator::GetNewTutorialIdentifier(Profile& profile,
                                                                 const TutorialLevelData& step) {
    auto keywords = GetNextKeywords(profile, World::world1);
    MissionIdentifierObject record{
        .missionWorld = static_cast<int>(World::world1),
        .buildOrderIndex = step.level->buildOrderIndex,
        .isTutorial = true,
        .crystalConsonant = step.crystalConsonant,
        .vowels = step.vowels,
        .keywordsGUIDS = std::move(keywords.guids),
    };
    // A child who has earned stars elsewhere meets this step with a later word, which none of the
    // step's Verozeros may be able to eat. Then the word brings somebody who can.
    const auto isOurs = [&](const std::string& vowel) {
        return std::ranges::count(step.vowels, vowel) > 0;
    };
    // A step with the vowel a and a word with o and i gives a and o: one eater is enough, and the
    // word's first vowel picks it. A word without vowels adds nobody.
    if (!keywords.uniqueVowels.empty() && std::ranges::none_of(keywords.uniqueVowels, isOurs))
        record.vowels.push_back(keywords.uniqueVowels.front());
    return record;
}

MissionCreator::Keywords MissionCreator::GetNextKeywords(Profile& profile, World world) {
    Keywords keywords;
    int chapter = 0;
    // One try for each pass, the world's number plus one. Each break comes before MarkPlaced, so a
    // word that does not fit stays free for a later mission.
    for (int taken = 0; taken <= static_cast<int>(world); taken++) {
        auto word = GetNextBookWord(profile);
        if (!word) {
            // Book words and made-up ones are not mixed: if the book runs out after the first
            // word, the mission makes do with what it has.
            if (taken > 0 && !keywords.postBook) break;
            keywords.postBook = true;
            word = MakePostBookWord(profile, world);
        }
        if (taken > 0 && word->chapterIndex != chapter) break;
        chapter = word->chapterIndex;

        auto vowels = StringExtensionMethods::GetAllUniqueVowels(word->word, profile.language);
        // A word with five vowels loses two at random.
        while (vowels.size() > maxVowels)
            vowels.erase(vowels.begin() + Random::Index(vowels.size()));
        // The sum is never less than the size of the joined list, so that stays within three. The
        // first word always passes, as it adds three at most to nothing.
        if (keywords.uniqueVowels.size() + vowels.size() > maxVowels) break;
        for (const std::string& vowel : vowels) {
            if (!std::ranges::count(keywords.uniqueVowels, vowel))
                keywords.uniqueVowels.push_back(vowel);
        }
        MarkPlaced(profile, word);
        keywords.guids.push_back(word->guid);
    }
    return keywords;
}

std::shared_ptr<BookWord> MissionCreator::GetNextBookWord(const Profile& profile) {
    std::shared_ptr<BookWord> next;
    for (const auto& progress : profile.book.bookProgress) {
        if (progress->hasBeenPlacedOnMap()) continue;
        const auto word = BookWordManager::GetBookWordByGUID(progress->guid(), profile.language);
        // On a tie the earlier entry stays. A word that is not found in this language is passed
        // over.
        if (word && (!next || word->priority < next->priority)) next = word;
    }
    return next;
}

std::shared_ptr<Level> MissionCreator::GetNewLevel(World world,
                                                   const std::vector<std::string>& uniqueVowels) {
    const bool hasSwimmer =
        std::ranges::count(uniqueVowels, "a") || std::ranges::count(uniqueVowels, "y");
    Levels& pool = levelPools->at(static_cast<int>(world));
    Levels lots = Lots(pool, hasSwimmer);
    if (lots.empty()) {
        // Refilling an empty pool is the normal case. Here only wet levels are left for a mission
        // that has no swimmer, and the refill brings the dry ones back.
        if (!pool.empty()) {
            Log::Info(
                "Info: All remaining levels in pool are water levels, but we need to create a "
                "level without water. Attempting to resolve, by reseting pool and calling self "
                "again.");
        }
        pool = LevelManager::instance->levelCollections.at(static_cast<int>(world)).levels;
        lots = Lots(pool, hasSwimmer);
    }
    if (lots.empty() && !pool.empty()) {
        // A mission without a swimmer is better played in water than not at all.
        Log::Error("World {} has no level without water", EnumName(world));
        lots = Lots(pool, true);
    }
    if (lots.empty()) {
        Log::Error("World {} has no level", EnumName(world));
        return nullptr;
    }
    const auto level = Random::Pick(lots);
    if (!level) Log::Error("Something went wrong. level == null");
    // Takes out one entry, though a wet level may have been in the lots twice. pool is a
    // reference, so the level stays out for later calls until the next refill.
    pool.erase(std::ranges::find(pool, level));
    return level;
}

void MissionCreator::ResetLevelPools() {
    *levelPools = {};
}

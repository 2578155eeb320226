// The steps by which the level builder decides what a level contains.

#include <algorithm>

#include <fmt/format.h>

#include "game/foundation/config/globals.h"
#include "game/foundation/current_language.h"
#include "game/foundation/mission.h"
#include "game/foundation/verozero_helper.h"
#include "game/level/builder/level_builder.h"
#include "game/level/builder/level_obstacles.h"
#include "game/level/builder/vowel_group.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/level/progress/score_manager.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "game/level/words/word.h"
#include "game/save/profile.h"
#include "game/save/records/book_word.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/save_manager.h"
#include "platform/core/error.h"
#include "platform/core/log.h"

namespace {
constexpr float firstEntranceDelay = 0.1f;
// The first free character comes in after 0.1 seconds, the next after 1.5 and a third after 2.9.
constexpr float secondsBetweenEntrances = 1.4f;
}  // namespace

std::shared_ptr<BookWord> LevelBuilder::FindKeyword(std::size_t index) const {
    const Mission& mission = *currentMission_;
    // Throws if the index is not below the number of GUIDs. A mission must have been set before.
    const std::string& guid = mission.keywordsGUID.at(index);
    // Debug keywords have made-up GUIDs, so the book is not asked about them.
    if (!mission.debugMission) {
        const auto known =
            mission.postBookMission
                ? BookWordManager::GetPostBookWordByGUID(*SaveManager::currentProfile(), guid)
                : BookWordManager::GetBookWordByGUID(guid, CurrentLanguage());
        if (known) return known;
    }
    // For a word that the book has lost, two vowels stand in, so that the mission can be ended.
    const std::string text = index < mission.debugKeywords.size()
                                 ? mission.debugKeywords[index]
                                 : vowelsInLevel.at(0) + vowelsInLevel.at(0);
    // Made anew on each call, so two calls for the same lost word give separate objects with the
    // same GUID and text.
    return std::make_shared<BookWord>(guid, text, static_cast<int>(mission.world), -1,
                                      BookWord::postBookPriority);
}

std::vector<std::string> LevelBuilder::PlaceKeywords() {
    auto& slots = possibleKeywordLocation_;
    const std::size_t keywordCount = currentMission_->keywordsGUID.size();
    // Checked before anything is placed. With too few slots the shortage is logged, and the method
    // returns without filling any of them, not even with vowels.
    if (slots.size() < keywordCount) {
        Log::Exception(std::make_exception_ptr(Error(fmt::format(
            "Not enough room for all keywords. Found {} slots, but needed to place {} keywords!",
            slots.size(), keywordCount))));
        return {};
    }

    std::vector<std::string> placed;
    for (std::size_t i = 0; i < keywordCount; i++) {
        const auto keyword = FindKeyword(i);
        ScoreManager::instance->RegisterKeyword(keyword->word);
        // The slot depends on the keyword's text and on how many slots are left. With five slots
        // and two keywords, the first draws from 0 to 4 and the second from 0 to 3.
        const auto slot = slots.begin() + ControlledRandomInt(StringToSeed(keyword->word), 0,
                                                              static_cast<int>(slots.size()));
        (*slot)->SetText(keyword->word);
        (*slot)->bookWord = keyword;
        (*slot)->RegisterWord();
        // Keeps the next keyword from landing in the same slot. It comes last, as the iterator is
        // no longer valid afterwards.
        slots.erase(slot);
        placed.push_back(keyword->word);
    }
    // The slots left over search the glossary by one of the level's vowels. What they find is not
    // in the returned list, so Build doesn't pass it on for preloading.
    for (const auto& slot : slots) {
        slot->query.rawSearchString = DrawVowelFor(*slot);
        slot->QueryGlossary();
        slot->RegisterWord();
    }
    return placed;
}

std::vector<std::string> LevelBuilder::PlaceVowels() {
    std::vector<std::string> placed;
    // With at least as many groups as vowels, each vowel is handed out once, in order, before
    // chance decides the rest: for three vowels and four groups, only the fourth draws. With fewer
    // groups than vowels, all of them draw.
    const bool roomForAll = vowelsGroups_.size() >= vowelsInLevel.size();
    for (const auto& group : vowelsGroups_) {
        const bool inOrder = roomForAll && placed.size() < vowelsInLevel.size();
        // The number placed so far doubles as the index of the next vowel, so this has to run
        // before anything else is added to the list.
        placed.push_back(inOrder ? vowelsInLevel[placed.size()] : DrawVowelFor(*group));
        group->SetVowels(placed.back());
    }
    // These come after the groups, so they don't use up a vowel's turn there. Their vowels are
    // also registered with the score here.
    for (const auto& word : spiderVowels_) {
        placed.push_back(DrawVowelFor(*word));
        word->SetText(placed.back());
        ScoreManager::instance->RegisterVowel(placed.back());
    }
    return placed;
}

std::vector<ActorIndex> LevelBuilder::SpawnCharacters() {
    std::vector<std::string> keys;
    for (const std::string& vowel : vowelsInLevel) {
        const std::string key = VerozeroHelper::GetVerozeroKeyByVowel(vowel, CurrentLanguage());
        // Several vowels can lead to the same key, and each character is to be spawned once. The
        // order is kept, so the key of the first vowel stays in front.
        if (std::ranges::count(keys, key) == 0) keys.push_back(key);
    }

    const auto captives = obstacles ? obstacles->NamedCaptives() : std::vector<std::string>{};
    // Characters that cages name join at the end, even if none of the level's vowels belongs to
    // them.
    for (const std::string& key : captives) {
        if (std::ranges::count(keys, key) == 0) keys.push_back(key);
    }

    std::vector<ActorIndex> actors;
    float delay = firstEntranceDelay;
    for (const std::string& key : keys) {
        // Noted before the spawn, so a character that fails to appear is still in the list that
        // Build uses for preloading.
        actors.push_back(VerozeroHelper::GetActorIndexByVerozeroKey(key));
        const auto verozero = VerozeroPool::instance->SpawnVerozero(key);
        if (!verozero) {
            Log::Error("Tried to spawn NULL verozero!");
            continue;
        }
        // Frozen and hidden from the start, whether it ends up caged or waits for its entrance.
        verozero->dragablePawn->frozen = true;
        verozero->SetVerozeroVisible(false);
        if (key == keys.front()) VerozeroPool::instance->SetStartCharacther(verozero);

        // The first character is not allowed a free cage, but a cage that names it still takes it.
        // Caged characters skip the delay below, so they leave no gap: if the second of three is
        // caged, the third enters at 1.5 seconds and not at 2.9.
        if (obstacles && obstacles->TryCage(key, verozero, key != keys.front(), *this)) continue;
        spawnedNonCagedVerozeros_[verozero] = delay;
        delay += secondsBetweenEntrances;
    }
    return actors;
}

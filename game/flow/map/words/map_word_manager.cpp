/*
 * Ties the words in the save to the places in the sea where they float. On start it rebuilds a
 * button for each saved word that is still unsolved, and drops entries that are solved or faulty.
 * After a mission, SpawnNewMapWords picks a free place for each found word, adds it to the save's
 * list and sends its button flying. The save's list decides which places are taken, while the
 * nodes' buttons tell which words are to be seen. UpdateHint uses the latter to choose the word
 * that the tutorial points at.
 */
#include "game/flow/map/words/map_word_manager.h"

#include <algorithm>

#include "game/flow/map/words/map_word_button.h"
#include "game/flow/missions/mission_button.h"
#include "game/flow/missions/mission_manager.h"
#include "game/foundation/verozero_helper.h"
#include "game/foundation/words/vowels.h"
#include "game/save/errors/tumo_diagnostics.h"
#include "game/save/records/book_data.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/ui/graphics/ui_particles.h"

namespace {

/// Before the first word of a mission sets off, and between it and the next.
constexpr float spawnDelay = 1;

// Words from after the book are kept in the profile itself, the others are looked up by language.
// The result can be null, so callers have to check it.
std::shared_ptr<BookWord> FindWord(const Profile& profile, const std::string& guid, bool postBook) {
    return postBook ? BookWordManager::GetPostBookWordByGUID(profile, guid)
                    : BookWordManager::GetBookWordByGUID(guid, profile.language);
}

std::shared_ptr<BookProgress> FindProgress(const Profile& profile, const MapWord& word) {
    return word.isPostBookWord
               ? BookWordManager::GetPostBookProgressByGUID(word.bookWordGUID, profile)
               : BookWordManager::GetBookProgressByGUID(word.bookWordGUID, profile);
}

/// A save from before a word's finder went into the save that put it on the map may lack one, and
/// the book cannot open a word that nobody has found: as if the Verozero of its first vowel had.
void GiveFinder(BookProgress& progress, const BookWord& word, Language language) {
    const std::string finder = VerozeroHelper::GetVerozeroKeyByVowel(
        StringExtensionMethods::GetFirstVowel(word.word, language), language);
    // If no Verozero matches the vowel, the progress stays without a finder.
    if (!finder.empty()) progress.SetFinderTag(finder);
}

void ReportNothingFound(const Profile& profile) {
    Log::Error("No keywords found on last mission!");
    if (const auto& mission = CurrentMission::Get()) {
        for (const std::string& guid : mission->keywordsGUID) {
            if (const auto word = FindWord(profile, guid, mission->postBookMission))
                Log::Info("Player was suppose to find " + word->word);
        }
    }
    // The map goes on without the report.
    try {
        // A failed report is caught and logged here, so it cannot stop the map.
        TumoDiagnostics::Send(
            "Failsafe triggered: Player finished level without gathering all keywords.", false);
    } catch (const Error& error) {
        Log::Error("No report of the missing keywords: {}", error.what());
    }
}

}  // namespace

void MapWordManager::OnStart() {
    if (!SaveManager::ProfileLoaded()) return;
    const auto profile = SaveManager::currentProfile();
    auto& saved = profile->map.wordsOnMap;
    // The loop below reads through every entry, and GetAvailableNodeIndex does so later, so empty
    // ones must go first.
    std::erase(saved, nullptr);
    for (std::shared_ptr<MapWord>& entry : saved) {
        const auto word = FindWord(*profile, entry->bookWordGUID, entry->isPostBookWord);
        const auto progress = word ? FindProgress(*profile, *entry) : nullptr;
        const int place = entry->wordButtonNodeIndex;
        // Solved words are tested before faulty ones, so that they leave without an error in the
        // log. Entries are only reset inside the loop, because erasing them would upset the
        // iteration; they are removed together at the end.
        if (progress && progress->isSolved()) {
            entry.reset();
        } else if (!progress || place < 0 || place >= std::ssize(nodes)) {
            // Kept, it would take up room on the map for good. The book keeps the word as found.
            Log::Error("Dropped a faulty saved map word: {} at {}", entry->bookWordGUID, place);
            // With 10 nodes, for example, a saved place of 10 or -1 ends up here, as does a word
            // whose text or progress cannot be found.
            entry.reset();
        } else if (!nodes[place]->button) {
            // Of two entries with the same place, the first gets the button. The other stays in
            // the save without one.
            if (!entry->isPostBookWord && progress->finderTag().empty())
                GiveFinder(*progress, *word, profile->language);
            // No flight: the word lies in its place at once, with its waves fully visible.
            InitMapWord(*entry, *word, progress->finderTag())->Settle(0);
        }
    }
    std::erase(saved, nullptr);
}

// The index must be a valid one, as it is not checked here. The node gets its button before any
// flight, so a word counts as being on the map while it is still in the air. Until Settle moves it
// to its place, it hangs under temporaryButtonParent.
Ref<MapWordButton> MapWordManager::InitMapWord(const MapWord& mapWord, const BookWord& word,
                                               const std::string& finderTag) {
    const Ref<WordButtonNode>& place = nodes[mapWord.wordButtonNodeIndex];
    place->button = mapWordButtonTemplate.Instantiate(temporaryButtonParent)->Get<MapWordButton>();
    place->button->Init(mapWord, word.word, VerozeroHelper::GetColorByVerozeroKey(finderTag),
                        place);
    return place->button;
}

void MapWordManager::SpawnNewMapWords(Vec3 missionPosition, bool bonusMission) {
    const auto profile = SaveManager::currentProfile();
    const auto& found = MissionManager::instance->GetGUIDSFoundOnLastMission();
    if (found.empty()) return ReportNothingFound(*profile);

    float delay = 0;
    for (const auto& [word, finderTag] : found) {
        const int place = GetAvailableNodeIndex();
        // When the map is full, the remaining words are left out, but those already placed stay.
        if (place < 0)
            return Log::Error("No room for more words on the map. Fix your mission creation code!");
        const MapWord mapWord{place, word.guid, word.IsPostBookWord()};
        // The mission's button saves, so that the words and the win are stored together.
        profile->map.wordsOnMap.push_back(std::make_shared<MapWord>(mapWord));
        // The first word leaves after 1 second, the third after 3.
        delay += spawnDelay;
        InitMapWord(mapWord, word, finderTag)
            ->StartMovementAnimation(missionPosition, delay, bonusMission);
    }
}

int MapWordManager::GetAvailableNodeIndex() const {
    const auto& saved = SaveManager::currentProfile()->map.wordsOnMap;
    const int count = static_cast<int>(nodes.size());
    const int start = Random::Index(count);
    for (int step = 0; step < count; step++) {
        // Walks once round all places from a random start. With 8 nodes and a start at 6, it tries
        // 6, 7, 0, 1 and so on, so a free place is found if there is one.
        const int place = (start + step) % count;
        if (!std::ranges::count(saved, place, &MapWord::wordButtonNodeIndex)) return place;
    }
    return -1;
}

std::vector<Ref<SceneObject>> MapWordManager::GetAllMapWordButtonObjects() const {
    std::vector<Ref<SceneObject>> objects;
    for (const auto& node : nodes) {
        if (node->button) objects.push_back(node->button->sceneObject());
    }
    return objects;
}

bool MapWordManager::IsAWordNext() const {
    if (GetAllMapWordButtonObjects().empty()) return false;
    // No more keywords fit on the map and no mission holds any, so solving a word is all that is
    // left to do.
    const bool onlyWordsAreLeft = MissionManager::instance->KeywordCapacityReached() &&
                                  MissionManager::GetNumberOfWordsInMissions() == 0;
    return onlyWordsAreLeft ||
           !SaveManager::currentProfile()->map.missionsOnMap.hasCompletedTutorial();
}

void MapWordManager::UpdateHint() const {
    bool isNeeded =
        IsAWordNext() && !SaveManager::currentProfile()->map.missionsOnMap.hasCompletedTutorial();
    auto objects = GetAllMapWordButtonObjects();
    // Nodes are filled at random, so their order says nothing about age. The lowest id stands for
    // the oldest word.
    std::ranges::sort(objects, {}, [](const auto& object) { return object->id(); });
    for (const auto& object : objects) {
        const auto word = object->Get<MapWordButton>();
        // Hands out true to the first word at most; every later one gets false and has its hint
        // turned off.
        const bool points = std::exchange(isNeeded, false);
        points ? word->sparkles->Play() : word->sparkles->Stop();
        word->touchIndicator->SetActive(points);
    }
    // Comes last, when the words' own hands are already set.
    for (const auto& pipe : SceneObject::FindAll<MissionButton>()) pipe->UpdateTouchIndicator();
}

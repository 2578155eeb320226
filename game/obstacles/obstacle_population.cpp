

/*
 * Decides which obstacles of a level stay and what they hold. Obstacles add themselves to its
 * lists, and the level builder then calls in: placing thins out the crystals, spawns bubbles,
 * hides the free cages and gives the traps their vowels, while the caging calls match Verozeros to
 * cages. Those choices draw on the builder's controlled random numbers, whereas plants and spiders
 * use the ordinary generator. A cage moves out of the free list once it is named or taken, so that
 * it is not handed out as a free one again.
 */
#include "game/obstacles/obstacle_population.h"

#include <algorithm>

#include "game/foundation/config/globals.h"
#include "game/foundation/current_language.h"
#include "game/foundation/verozero_data.h"
#include "game/foundation/verozero_helper.h"
#include "game/level/builder/level_builder.h"
#include "game/level/progress/score_manager.h"
#include "game/level/verozero/verozero.h"
#include "game/level/words/word.h"
#include "game/level/words/word_manager.h"
#include "game/obstacles/bubbles/bubble_spawner.h"
#include "game/obstacles/crystals/consonant_crystal.h"
#include "game/obstacles/plant/plant.h"
#include "game/obstacles/spider/spider_behaviour.h"
#include "game/obstacles/traps/cage.h"
#include "game/obstacles/traps/letter_trap.h"
#include "game/obstacles/traps/pre_trap_verozero.h"
#include "game/obstacles/traps/trap.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/save_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"

namespace {

// Whole, so that a search for the line finds it.
// clang-format off
constexpr const char* twoCagesForOne = "Looks like there are two cages force-trapping the same verozero. Only ONE will be used.";
// clang-format on

constexpr float crystalPercentageMinimum = 0.2f;
constexpr float crystalPercentageMaximum = 0.8f;
/// That a plant or a spider shows.
constexpr float creatureProbability = 0.75f;

/// Letter traps grow more common with the child's stars.
float LetterTrapSpawnProbability() {
    // The chance rises in a straight line between its limits: up to 20 stars give 0.3, 40 give
    // 0.6, and 50 or more give 0.75.
    constexpr float starsOfExpert = 50, lowest = 0.3f, highest = 0.75f;
    const auto stars = static_cast<float>(SaveManager::currentProfile()->game.starsEarned);
    return std::clamp(stars / starsOfExpert * highest, lowest, highest);
}

// Swallows whatever the step throws, after logging it. What the step did before it failed stays
// done.
void Attempt(const char* failure, const std::function<void()>& step) {
    try {
        step();
    } catch (...) {
        Log::Error(failure);
        Log::Exception();
    }
}

}  // namespace

void ObstaclePopulation::OnCreate() {
    instance = this;
    WordManager::On_VowelsColored.Subscribe(this, &ObstaclePopulation::ColorTrappedVowels);
}

void ObstaclePopulation::RegisterLetterTrap(const Ref<LetterTrap>& letterTrap) {
    letterTraps.push_back(letterTrap);
    if (LevelBuilder::instance) LevelBuilder::instance->HoldUntilFilled(letterTrap->Get<Body>());
}

// The steps are independent, so one that throws does not cost the level the others. If the bubbles
// fail, the returned list is simply empty.
std::vector<std::string> ObstaclePopulation::Place(const LevelBuilder& builder) {
    std::vector<std::string> bubbles;
    Attempt("Crystals Failed to Initiate!", [&] { GrowCrystals(builder); });
    Attempt("Bubbles Failed to Initiate!", [&] {
        if (!BubbleSpawner::instance) return;
        bubbles = BubbleSpawner::instance->SpawnBubbles(
            VerozeroHelper::RemoveVowelVariants(builder.vowelsInLevel, CurrentLanguage()));
    });
    // Cages start out hidden, and TryCage switches on the one that it uses.
    for (const auto& cage : freeCages_) cage->sceneObject()->SetActive(false);
    Attempt("Letter Traps failed to Initialize!", [&] { InitiateLetterTraps(builder); });
    Attempt("Traps Failed to Initiate!", [&] { InitiateTraps(builder); });
    return bubbles;
}

void ObstaclePopulation::GrowCrystals(const LevelBuilder& builder) {
    const int count = static_cast<int>(consonantCrystals_.size());
    const float share =
        builder.ControlledRandomFloat(0, crystalPercentageMinimum, crystalPercentageMaximum);
    // Removes a run of neighbours from a random start, wrapping round the end of the list. With 10
    // crystals, a share of 0.5 and a start at 8, the five at 8, 9, 0, 1 and 2 go. With no crystals
    // the loop does not run, so nothing is divided by zero.
    const int removed = count - Math::RoundToInt(share * static_cast<float>(count));
    const int first = builder.ControlledRandomInt(0, 0, count);
    for (int i = 0; i < removed; i++)
        consonantCrystals_[(first + i) % count]->sceneObject()->SetActive(false);
}

void ObstaclePopulation::InitiateLetterTraps(const LevelBuilder& builder) {
    for (const auto& trap : letterTraps) {
        // The seed comes from the trap's own object and not from its place in the list. For a
        // given draw, more stars can only keep a trap that fewer would have removed.
        const float draw = builder.ControlledRandomFloat(
            LevelBuilder::SceneObjectToSeed(*trap->sceneObject()), 0, 1);
        if (draw > LetterTrapSpawnProbability()) {
            trap->sceneObject()->SetActive(false);
        } else {
            trap->SetVowel(builder.DrawVowelFor(*trap));
        }
    }
}

void ObstaclePopulation::InitiateTraps(const LevelBuilder& builder) {
    for (const auto& trap : traps) {
        trap->SetVowel(builder.DrawVowelFor(*trap));
        // The vowel has to be set before it is read back for the score.
        ScoreManager::instance->RegisterVowel(trap->GetVowel());
    }
}

std::vector<std::string> ObstaclePopulation::NamedCaptives() {
    namedCages_.clear();
    const auto& records = VerozeroDataLibrary::data();
    // Walks a reversed copy, because the loop erases from the free list. The cage registered last
    // therefore comes first, and wins when two name the same captive.
    for (const auto& cage : std::vector(freeCages_.rbegin(), freeCages_.rend())) {
        const auto preTrap = cage->Get<Tumo::Cages::PreTrapVerozero>();
        if (!preTrap) continue;
        // This only bars the cage from being taken as a free one. It can still be named below,
        // where erasing it a second time does nothing.
        if (preTrap->ShouldDisable()) std::erase(freeCages_, cage);

        const auto captive =
            std::ranges::find(records, preTrap->GetVerozero(), &VerozeroData::actorIndex);
        if (captive == records.end()) continue;
        const std::string& key = captive->verozeroKey;
        // The losing cage is not named, but it stays among the free ones unless it was erased
        // above.
        if (std::ranges::count(namedCages_, key, &KeyedCages::value_type::first) > 0) {
            Log::Error(twoCagesForOne);
            continue;
        }
        namedCages_.emplace_back(key, cage);
        std::erase(freeCages_, cage);
    }
    std::vector<std::string> keys;
    for (const auto& [key, cage] : namedCages_) keys.push_back(key);
    return keys;
}

bool ObstaclePopulation::TryCage(const std::string& verozeroKey, const Ref<Verozero>& verozero,
                                 bool mayTakeFreeCage, const LevelBuilder& builder) {
    // A cage that names this Verozero is used whatever mayTakeFreeCage says. The flag only matters
    // when there is none.
    const auto named = std::ranges::find(namedCages_, verozeroKey, &KeyedCages::value_type::first);
    Ref<Cage> cage = named == namedCages_.end() ? nullptr : named->second;
    if (!cage && mayTakeFreeCage) cage = TakeFreeCage(*verozero, builder);
    if (!cage) return false;
    cage->sceneObject()->SetActive(true);
    cage->InitiateCage(verozero);
    return true;
}

Ref<Cage> ObstaclePopulation::TakeFreeCage(const Verozero& captive, const LevelBuilder& builder) {
    if (freeCages_.empty()) return {};
    // The captive's object gives the seed. The reference is copied out of the list, since the
    // erase below shifts the elements.
    const Ref<Cage> cage = freeCages_[builder.ControlledRandomInt(
        LevelBuilder::SceneObjectToSeed(*captive.sceneObject()), 0,
        static_cast<int>(freeCages_.size()))];
    std::erase(freeCages_, cage);
    return cage;
}

void ObstaclePopulation::ShowCreatures() {
    if (!plants_.empty()) {
        // Integer division rounds down, so 25 words ask for 12 stars.
        const int starsNeeded =
            BookWordManager::GetTotalAmountOfWordsByTheEndOfChapter(1, CurrentLanguage()) / 2;
        const bool allowed = Globals::gameConstants().allowPlants &&
                             SaveManager::currentProfile()->game.starsEarned >= starsNeeded;
        // Being marked to always show skips the draw, but not the conditions in allowed.
        for (const auto& plant : plants_)
            plant->Init(allowed && (plant->alwaysShow || Random::Value() <= creatureProbability));
    }
    const bool allowed = Globals::gameConstants().allowSpiders;
    for (const auto& spider : spiders_)
        spider->Init(allowed && (spider->alwaysShow || Random::Value() <= creatureProbability));
}

void ObstaclePopulation::ColorTrappedVowels() {
    for (const auto& trap : traps) {
        // Entries stay in the list for good, so one whose object is gone has to be passed over. A
        // triggered trap is left alone, as is a solved letter trap below.
        if (trap && !trap->IsTriggered() && trap->bait) trap->bait->TryApplyColorBoxes();
    }
    for (const auto& trap : letterTraps) {
        if (!trap || trap->IsSolved()) continue;
        // A copy, since what is done to a word may register others.
        for (const auto& word : std::vector(trap->GetContent())) {
            if (word) word->TryApplyColorBoxes();
        }
    }
}

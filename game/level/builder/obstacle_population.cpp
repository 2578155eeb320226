// The steps by which the level builder decides which obstacles a level has, and who is caged.

#include <algorithm>

#include "game/content/localization/localization_manager.h"
#include "game/content/words/score_manager.h"
#include "game/foundation/current_language.h"
#include "game/foundation/verozero_data.h"
#include "game/level/builder/level_builder.h"
#include "game/level/verozero/verozero.h"
#include "game/obstacles/bubbles/bubble_spawner.h"
#include "game/obstacles/crystals/consonant_crystal.h"
#include "game/obstacles/traps/cage.h"
#include "game/obstacles/traps/letter_trap.h"
#include "game/obstacles/traps/pre_trap_verozero.h"
#include "game/obstacles/traps/trap.h"
#include "game/save/save_manager.h"
#include "platform/core/log.h"

namespace {

constexpr float crystalPercentageMinimum = 0.2f;
// The two bounds limit the share of crystals that stay, not the share that goes.
constexpr float crystalPercentageMaximum = 0.8f;

/// Letter traps grow more common with the child's stars.
float LetterTrapSpawnProbability() {
    constexpr float starsOfExpert = 50, lowest = 0.3f, highest = 0.75f;
    const auto stars = static_cast<float>(SaveManager::currentProfile()->game.starsEarned);
    // Rises evenly between 20 and 50 stars, and is flat outside: 10 stars would give 0.15 and are
    // lifted to 0.3, 30 stars give 0.45, and 50 or more give 0.75.
    return std::clamp(stars / starsOfExpert * highest, lowest, highest);
}

// Keeps a failing step from stopping the ones after it: whatever it throws is logged and goes no
// further. What the step had changed before that stays changed.
void Attempt(const char* failure, const std::function<void()>& step) {
    try {
        step();
    } catch (...) {
        Log::Error(failure);
        Log::Exception();
    }
}

}  // namespace

std::vector<std::string> LevelBuilder::PlaceObstacles() {
    std::vector<std::string> bubbles;
    Attempt("Crystals Failed to Initiate!", [&] { GrowCrystals(); });
    Attempt("Bubbles Failed to Initiate!", [&] {
        // Leaves only this step, so a level without a spawner returns an empty list of bubbles and
        // carries on with the traps.
        if (!BubbleSpawner::instance) return;
        bubbles = BubbleSpawner::instance->SpawnBubbles(
            LocalizationManager::RemoveVowelVariants(vowelsInLevel, CurrentLanguage()));
    });
    for (const auto& cage : freeCages_) cage->sceneObject()->SetActive(false);
    Attempt("Letter Traps failed to Initialize!", [&] { InitiateLetterTraps(); });
    Attempt("Traps Failed to Initiate!", [&] { InitiateTraps(); });
    return bubbles;
}

void LevelBuilder::GrowCrystals() {
    const int count = static_cast<int>(consonantCrystals_.size());
    const float share =
        ControlledRandomFloat(0, crystalPercentageMinimum, crystalPercentageMaximum);
    // With ten crystals and a share of 0.33, three stay and seven go. Without crystals this is 0,
    // so the loop doesn't run and never divides by a count of zero.
    const int removed = count - Math::RoundToInt(share * static_cast<float>(count));
    // The crystals that go are neighbours in the list, wrapping round at its end: starting at 6,
    // seven removals take 6 to 9 and then 0 to 2, which leaves 3 to 5.
    const int first = ControlledRandomInt(0, 0, count);
    for (int i = 0; i < removed; i++)
        consonantCrystals_[(first + i) % count]->sceneObject()->SetActive(false);
}

void LevelBuilder::InitiateLetterTraps() {
    for (const auto& trap : letterTraps) {
        const float draw = ControlledRandomFloat(SceneObjectToSeed(*trap->sceneObject()), 0, 1);
        // For the same seed a trap's draw stays the same while the probability grows with the
        // stars, so more stars add traps and take none away. One that draws 0.5 is off at 30 stars
        // (0.45) and on at 34 (0.51).
        if (draw > LetterTrapSpawnProbability()) {
            trap->sceneObject()->SetActive(false);
        } else {
            trap->SetVowel(DrawVowelFor(*trap));
        }
    }
}

void LevelBuilder::InitiateTraps() {
    for (const auto& trap : traps) {
        trap->SetVowel(DrawVowelFor(*trap));
        // Read back from the trap after it has been set, so the score counts the vowel that the
        // trap reports.
        ScoreManager::instance->RegisterVowel(trap->GetVowel());
    }
}

LevelBuilder::KeyedCages LevelBuilder::FindPreTraps() {
    KeyedCages found;
    const auto& records = VerozeroDataLibrary::data();
    // Goes through a copy, because the loop erases from freeCages_. It runs from the last cage to
    // the first, so if two name the same character, the one later in the list gets it.
    for (const auto& cage : std::vector(freeCages_.rbegin(), freeCages_.rend())) {
        const auto preTrap = cage->Get<Tumo::Cages::PreTrapVerozero>();
        if (!preTrap) continue;
        if (preTrap->ShouldDisable()) std::erase(freeCages_, cage);

        const auto captive =
            std::ranges::find(records, preTrap->GetVerozero(), &VerozeroData::actorIndex);
        if (captive == records.end()) continue;
        if (std::ranges::count(found, captive->verozeroKey, &KeyedCages::value_type::first) > 0) {
            Log::Error(
                "Looks like there are two cages force-trapping the same verozero. Only ONE will be "
                "used.");
            continue;
        }
        found.emplace_back(captive->verozeroKey, cage);
        // A cage with a named captive leaves the list, so that TakeFreeCage can't give it to
        // somebody else.
        std::erase(freeCages_, cage);
    }
    return found;
}

Ref<Cage> LevelBuilder::TakeFreeCage(const Verozero& captive) {
    // Without free cages there is nothing to draw from, and the caller gets an empty reference.
    if (freeCages_.empty()) return {};
    const Ref<Cage> cage = freeCages_[ControlledRandomInt(SceneObjectToSeed(*captive.sceneObject()),
                                                          0, static_cast<int>(freeCages_.size()))];
    // Taken out at once, so each cage is given away a single time and the next draw has one fewer
    // to choose from.
    std::erase(freeCages_, cage);
    return cage;
}

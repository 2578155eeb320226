/*
 * Works out which actor a cage holds in the current language and whether the cage is to be used at
 * all. GetVerozero turns the configured captive into an actor index, and ShouldDisable builds on
 * that answer. HideableTutorialTerrain then counts the cages that remain in use to decide whether
 * its ground is shown.
 */
#include "game/obstacles/traps/pre_trap_verozero.h"

#include <algorithm>

#include "game/foundation/current_language.h"
#include "game/foundation/mission.h"
#include "game/foundation/verozero_data.h"
#include "game/level/verozero/verozero_pool.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"

namespace Tumo::Cages {

PreTrapVerozero::Verozero PreTrapVerozero::GetTrappedVerozero(Language language) const {
    if (captives.contains(language)) return captives.at(language);
    Log::Warning("Unknown language? " + EnumName(language));
    return Verozero::None;
}

ActorIndex PreTrapVerozero::GetVerozero() const {
    using enum ActorIndex;
    // The order must follow the Verozero enum, whose value is the index: Dovo is 4 and gives zade.
    constexpr std::array actors{none, zavo, vuro, zivu, zade, dora, zedor, zevo};
    const Language language = CurrentLanguage();
    const ActorIndex actor = actors.at(static_cast<std::size_t>(GetTrappedVerozero(language)));
    const bool livesHere = std::ranges::any_of(VerozeroDataLibrary::data(), [&](const auto& data) {
        return data.actorIndex == actor && !data.GetConsumableVowels(language).empty();
    });
    // An actor with no vowels to consume in this language counts as none.
    return livesHere ? actor : none;
}

bool PreTrapVerozero::ShouldDisable() const {
    return disableCageIfNoPreTrap && GetVerozero() == ActorIndex::none;
}

}  // namespace Tumo::Cages

void HideableTutorialTerrain::OnStart() {
    VerozeroPool::On_VerozeroTeleportedToStart.Subscribe(
        this, [this] { sceneObject()->SetActive(false); });

    const auto& mission = CurrentMission::Get();
    // Without a mission the ground keeps its state, but the subscription above can still hide it.
    if (!mission) return;
    const auto inUse = std::ranges::count_if(
        cageDependencies, [](const auto& cage) { return cage && !cage->ShouldDisable(); });
    // With two vowels and three cages, one of them disabled, the count is 2 and the ground shows.
    sceneObject()->SetActive(inUse == std::ssize(mission->vowels));
}

#pragma once

#include <map>
#include <vector>

#include "game/foundation/actor_index.h"
#include "game/foundation/language.h"
#include "platform/scene/behaviour.h"

namespace Tumo::Cages {

/// Names, for each language, who is to be in the cage on its object, whether or not the mission
/// has that Verozero's vowel.
class PreTrapVerozero final : public Behaviour {
public:
    enum class Verozero { None, ZuruDizoZavo, Duvu, Zivu, Dovo, Dora, Zedor, Zevo };

    std::map<Language, Verozero> captives;
    bool disableCageIfNoPreTrap = false;

    Verozero GetTrappedVerozero(Language language) const;
    /// These two go by the child's language. One that it does not have counts as nobody.
    ActorIndex GetVerozero() const;
    bool ShouldDisable() const;
};

}  // namespace Tumo::Cages

/// Ground in a tutorial that is there only if there is a cage in use for each of the mission's
/// vowels, and only until a Verozero is sent back to the start.
class HideableTutorialTerrain final : public Behaviour {
public:
    std::vector<Ref<Tumo::Cages::PreTrapVerozero>> cageDependencies;

private:
    void OnStart() override;
};

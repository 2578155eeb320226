#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/level/builder/level_obstacles.h"
#include "platform/scene/behaviour.h"

class Cage;
class ConsonantCrystal;
class LetterTrap;
class Trap;
namespace Tamrion::Plant {
class Plant;
}
namespace Tamrion::Spider {
class SpiderBehaviour;
}

/// The obstacles of the level being built. They register when they start, and the level builder
/// has them decide, from its seed, which of them stay, what their vowels are, and who is caged.
class ObstaclePopulation final : public Behaviour, public ILevelObstacles {
public:
    /// Empty outside a level.
    static inline Ref<ObstaclePopulation> instance;

    std::vector<Ref<Trap>> traps;
    std::vector<Ref<LetterTrap>> letterTraps;

    void RegisterCage(const Ref<Cage>& cage) { freeCages_.push_back(cage); }
    void RegisterTrap(const Ref<Trap>& trap) { traps.push_back(trap); }
    /// It stands still until the level is filled.
    void RegisterLetterTrap(const Ref<LetterTrap>& letterTrap);
    void RegisterConsonantCrystal(const Ref<ConsonantCrystal>& crystal) {
        consonantCrystals_.push_back(crystal);
    }
    void RegisterPlant(const Ref<Tamrion::Plant::Plant>& plant) { plants_.push_back(plant); }
    void RegisterSpider(const Ref<Tamrion::Spider::SpiderBehaviour>& spider) {
        spiders_.push_back(spider);
    }

    /// A step that fails is logged, and the others go on.
    std::vector<std::string> Place(const LevelBuilder& builder) override;
    std::vector<std::string> NamedCaptives() override;
    bool TryCage(const std::string& verozeroKey, const Ref<Verozero>& verozero,
                 bool mayTakeFreeCage, const LevelBuilder& builder) override;
    void ShowCreatures() override;

private:
    using KeyedCages = std::vector<std::pair<std::string, Ref<Cage>>>;

    void OnCreate() override;
    void GrowCrystals(const LevelBuilder& builder);
    void InitiateLetterTraps(const LevelBuilder& builder);
    void InitiateTraps(const LevelBuilder& builder);
    /// Empty if there is none left.
    Ref<Cage> TakeFreeCage(const Verozero& captive, const LevelBuilder& builder);
    /// The words in traps are marked as those that lie free are.
    void ColorTrappedVowels();

    std::vector<Ref<Cage>> freeCages_;
    /// The cages that name their captives, taken out of the free ones.
    KeyedCages namedCages_;
    std::vector<Ref<ConsonantCrystal>> consonantCrystals_;
    std::vector<Ref<Tamrion::Plant::Plant>> plants_;
    std::vector<Ref<Tamrion::Spider::SpiderBehaviour>> spiders_;
};

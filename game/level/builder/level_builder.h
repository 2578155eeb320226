#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/behaviour.h"

class AudioSource;
class LetterTrap;
class Trap;

/// Fills the level for the current mission. Whatever it leaves to chance comes from its seed, so a
/// mission is the same each time that it is entered.
class LevelBuilder final : public Behaviour {
public:
    /// Empty outside a level.
    static inline Ref<LevelBuilder> instance;

    /// Set when the mission starts.
    int seed = 0;
    std::vector<Ref<Trap>> traps;
    std::vector<Ref<LetterTrap>> letterTraps;
    /// For the Verozeros' jingles, outside the mixer.
    Ref<AudioSource> jingleAudiosource;

    /// The curtain has opened, and the Verozeros may come in.
    Event<> onIntroducingCharacters;

    /// The same seed and identifier give the same draw. Both reseed the shared generator.
    int ControlledRandomInt(int staticSourceIdentifier, int min, int max) const;
    float ControlledRandomFloat(int staticSourceIdentifier, float min, float max) const;

    static int StringToSeed(std::string_view input);
    /// From its layer, name, position and number of children.
    static int SceneObjectToSeed(const SceneObject& object);

    void TryStartIntroducingCharacters() { onIntroducingCharacters.Raise(); }

private:
    void OnCreate() override { instance = this; }
    void Reseed(int staticSourceIdentifier) const;
};

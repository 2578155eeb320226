#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

class AudioSource;

// What a spider sounds and spawns. Each of these is on the object of its SpiderBehaviour.
namespace Tamrion::Spider {

class SpiderBehaviour;

/// Its noises, and the creak of its thread, which rises with the stretch.
class SpiderSounds final : public Behaviour {
    void OnStart() override;
    void SubscribeToStates();
    void OnDragging();

    Ref<SpiderBehaviour> spider_;
    Ref<AudioSource> stretchLoopSource_;
    Vec2 previousPosition_{};
};

/// Shows effects for as long as it is stunned.
class SpiderStunEffectSpawner final : public Behaviour {
public:
    std::vector<Template> effectsToSpawn;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Spawn();
    void DestroyPrevious();

    Ref<SpiderBehaviour> spider_;
    std::vector<Ref<SceneObject>> previousSpawns_;
    float secondsLeft_ = 0;
};

/// Lets letters rain when it has been flung away: the fewer, the more spiders the level has.
class SpiderWordShowerSpawner final : public Behaviour {
public:
    /// Has a LetterShower.
    Template showerTemplate;

private:
    void OnStart() override;
    void Spawn();
};

/// Gives it something to carry from the start. A word becomes one of the level's vowels.
class SpiderItemSpawner final : public Behaviour {
public:
    enum class Type { None, Letter };

    Type type = Type::Letter;
    Template wordTemplate;

private:
    void OnStart() override;
};

}  // namespace Tamrion::Spider

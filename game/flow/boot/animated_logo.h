#pragma once

#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/ui/widgets/elements.h"

/// The game's name, whose letters bounce one after another while its star jumps and spins.
class AnimatedLogo final : public Behaviour {
public:
    float timeScale = 1;
    /// From letter to letter, and before the next round.
    float delay = 0.3f;
    float restartDelay = 0;
    std::vector<Ref<SceneObject>> letters;
    /// Carries the star.
    Ref<UiRect> anchor;
    Ref<SceneObject> star;

    void Play();
    /// After this round.
    void Stop() { loops_ = false; }

private:
    void OnEnable() override { Play(); }
    Routine Dance();

    bool loops_ = true;
    RoutineHandle dancing_;
};

/// About 620 by 230 units round the place's middle.
Ref<AnimatedLogo> AddAnimatedLogo(const UiParent& parent, const Place& place);

/// Fades the image of its object in and out, for good.
class PulsateImageAlpha final : public Behaviour {
public:
    float min = 0.1f;
    float max = 0.2f;
    /// Seconds from one to the other.
    float speed = 0.5f;

private:
    void OnCreate() override;
};

#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/scene/behaviour.h"
#include "platform/tween/tween.h"

class Slider;
class UiParticles;

/// One Verozero's segment of the progress bar. It fills as that Verozero eats its vowels.
class ProgressSlider final : public Behaviour {
public:
    /// How much of it shows while it is empty.
    static constexpr float stub = 20;

    /// It has caught up with a vowel that was eaten.
    Event<> onFilled;
    /// The Verozero's key.
    std::string CharacterToCount;
    float width = 0;
    Ref<Slider> slider;
    /// Rides on the end of the fill.
    Ref<SceneObject> head;
    Ref<UiParticles> starSplosion;

    float GetValue() const;
    /// Empties it at an even pace.
    Tween Drain(float duration);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { Fill(); }
    void UpdateSlider(const std::string& characterKey);
    float EatenShare() const;
    void Fill();

    Tween filling_;
};

/// Makes a segment in its Verozero's colour, beginning at the parent's left.
Ref<ProgressSlider> AddProgressSlider(const Ref<SceneObject>& parent, const std::string& key,
                                      float width);

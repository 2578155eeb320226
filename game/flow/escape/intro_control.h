#pragma once

#include <array>

#include "platform/scene/behaviour.h"

class AudioSource;
class CageIntro;
class SpriteRenderer;
struct Touch;

/// Directs the escape scene: it mixes the music as the child touches the cage and the Verozero,
/// takes the logo away, and leaves with its music when the map is shown.
class IntroControl final : public Behaviour {
public:
    enum Layer { Piano, Strings, Bass, Harp, LayerCount };

    Ref<SpriteRenderer> tumoLogo;
    Ref<CageIntro> introCage;
    /// Marks the Verozero once it is free.
    Ref<SceneObject> verozeroIndicator;
    std::array<Ref<AudioSource>, LayerCount> sources;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTouchStart(const Touch& touch);
    void OnTouchUp(const Touch& touch);
    void OnShowMap();
    bool IsOnVerozero(const Touch& touch) const;
    void Mix(Layer layer, float volume);

    bool cageTouched_ = false;
};

/// The title screen, which a new child plays first.
void BuildEscapeScene();

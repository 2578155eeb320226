#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "platform/tween/tween.h"

class MapTroll;
class UiParticles;

/// The prize for the whole book. It pulses on the map until the child sends it to the troll, which
/// is the UIManager's doing.
class Trophy final : public Behaviour {
public:
    static inline Ref<Trophy> instance;

    /// The container holds the button, which has a Button.
    Ref<SceneObject> container, button;
    Ref<UiParticles> particleStream, particleBurst;
    Ref<MapTroll> troll;
    std::string flyToTrollAudioClipKey = "troll_thankyou";

    void StartPulsating();
    void StopPulsating();

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override { StopPulsating(); }

    Tween pulsateTweener_;
    Vec3 initScale_{1};
};

Ref<Trophy> AddTrophy(const Ref<SceneObject>& parent, Vec2 position, Ref<MapTroll> troll);

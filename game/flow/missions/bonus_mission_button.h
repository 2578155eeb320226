#pragma once

#include <vector>

#include "game/flow/missions/mission_button.h"
#include "platform/core/curve.h"
#include "platform/render/sprite.h"

class UiParticles;

/// The rocket's fire and smoke.
class BonusMissionButtonFlames final : public Behaviour {
public:
    Ref<UiParticles> smokeFX, smokeFX_ring;
    Ref<Image> flameImage;
    std::vector<Sprite> flameSequence;

    void StartFlames();

private:
    void OnUpdate() override;

    bool playFlames_ = false;
};

/// A bonus mission: a rocket, which flies off the map before its level in space is loaded.
class BonusMissionButton final : public MissionButton {
public:
    Ref<BonusMissionButtonFlames> vfxController;
    Curve takeOffAnimationCurve;
    /// The way that it flies, from its node, in UI units.
    std::vector<Vec2> waypoints;

private:
    void Dress() override {}
    void Depart() override;
    Vec3 wordOrigin() const override;
    bool endsWithAnimation() const override { return false; }
    void AnimateExhaust();
};

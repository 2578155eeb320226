#pragma once

#include "platform/ui/graphics/ui_particles.h"
#include "platform/ui/widgets/elements.h"

/// Small stars that fly out of the parent's middle whenever the effect is restarted.
inline Ref<UiParticles> AddStarBurst(const UiParent& parent, Color color = {}) {
    return AddRect(parent, "Star Burst", {})
        ->sceneObject()
        ->Add<UiParticles>(ParticleSettings{
            .sprite = "hud/counters/star-filled",
            .playOnEnable = false,
            .loop = false,
            .rate = 0,
            .burst = 14,
            .lifetime = {0.6f, 1},
            .speed = {160, 420},
            .size = {18, 36},
            .spin = {-240, 240},
            .colors = {color},
            .gravity = {0, -300},
            .drag = 2,
        });
}

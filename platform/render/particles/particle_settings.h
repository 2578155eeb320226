#pragma once

#include <optional>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/curve.h"
#include "platform/render/sprite.h"

/// One number, or two between which each particle draws its own.
struct Between {
    float min;
    float max;

    Between(float value) : min(value), max(value) {}
    Between(float min, float max) : min(min), max(max) {}
};

/// All that makes an effect. Lengths are in the emitting object's own units, angles in degrees.
///
///     {.sprite = "basic/shapes/sparkle", .loop = false, .rate = 0, .burst = 20, .speed = {2, 4}}
struct ParticleSettings {
    enum class Shape {
        Box,   ///< Anywhere within `shapeSize`.
        Disc,  ///< Anywhere within the ellipse that fits it.
        Ring,  ///< On that ellipse; `direction` then counts from straight outwards.
    };

    /// Without one they are plain squares.
    Sprite sprite;

    // When they are born.
    bool playOnEnable = true;
    bool loop = true;
    float duration = 1;
    /// Starts as if it had been playing for a long time.
    bool prewarm = false;
    /// Switches `rate`, `rateOverDistance` and `burst` off without stopping the effect.
    bool emitting = true;
    /// A second.
    float rate = 10;
    /// For each world unit that the object moves.
    float rateOverDistance = 0;
    /// At the start of each `duration`.
    int burst = 0;
    int maxParticles = 1000;

    // How they are born. A change affects only the particles to come.
    Shape shape = Shape::Box;
    Vec2 shapeSize{};
    Between lifetime = 1;
    Between speed = 1;
    /// 0 is to the right, 90 up.
    Between direction{0, 360};
    /// The width; the height follows the sprite.
    Between size = 0.25f;
    Between angle = 0;
    Between spin = 0;
    /// Each takes one of them.
    std::vector<Color> colors{Color::white};

    // How they live.
    Vec2 gravity{};
    /// How quickly they lose speed: after 1 / drag seconds about a third is left.
    float drag = 0;
    /// How fast they sway from side to side, like leaves or bubbles.
    float flutter = 0;
    /// Turns the sprite's right side the way it moves.
    bool faceVelocity = false;
    /// These two multiply, from time 0 at birth to 1 at death.
    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife{{0.6f, 1}, {1, 0}};
    std::optional<Color> endColor;

    /// They stay where they were born when the object moves on.
    bool worldSpace = false;
    float simulationSpeed = 1;
    bool unscaledTime = false;
    /// Destroys the object when the effect has played out.
    bool destroyWhenDone = false;
};

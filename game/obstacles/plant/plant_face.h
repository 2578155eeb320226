#pragma once

#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/scene/behaviour.h"

class LineRenderer;
class ParticleSystem;
class SpriteRenderer;

namespace Tamrion::Plant {

class Plant;

/// A part of a plant that takes the colour of the Verozero whom the plant likes.
class PlantTint : public Behaviour {
public:
    virtual void SetColor(Color color) = 0;

private:
    void OnCreate() final;
    void OnPreferenceChanged(const std::string& preference);
};

class PlantColor final : public PlantTint {
public:
    std::vector<Ref<SpriteRenderer>> toColor;

    void SetColor(Color color) override;
};

/// A closed eye, in three shades of the plant's colour.
class PlantEyelid final : public PlantTint {
public:
    Ref<SpriteRenderer> upper, lash, lower;

    void SetColor(Color color) override;
};

/// Works a plant's mouth and eyelids. Its first child is the dark head of a plant that likes
/// everything, its second the coloured one, and each of them has a child for every face.
class PlantAnimator final : public Behaviour {
public:
    enum class Face { Closed, Narrow, Wide };
    enum class Eyes { Open, Closed };

    Ref<ParticleSystem> sleepParticles;

    Face currentFace() const { return currentFace_; }
    Eyes currentEyes() const { return currentEyes_; }
    void SetFace(Face face);
    void SetEyes(Eyes eyes);

    /// Each of these replaces the sequence that is running.
    void PlayChomp();
    void PlaySpit();
    void PlayBlink();
    void PlayIdle();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPreferenceChanged(const std::string& preference);
    void Play(Routine sequence);
    Routine FaceSequence(std::vector<Face> faces, int frameRate);
    Routine Blink();

    Ref<Plant> plant_;
    std::vector<Ref<PlantEyelid>> eyelids_;
    RoutineHandle activeRoutine_;
    Face currentFace_ = Face::Closed;
    Eyes currentEyes_ = Eyes::Open;
};

/// A pupil, in the white that is its parent. It follows the nearest Verozero that the plant likes.
class PlantEye final : public Behaviour {
public:
    float detectionRadius = 10;
    /// How far it may move.
    float radius = 0.25f;
    float speed = 2;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    Ref<Plant> plant_;
    Ref<SpriteRenderer> sclera_;
    Vec2 startPos_{};
};

/// Keeps an eye at the tip of its stalk.
class PlantEyePosition final : public Behaviour {
public:
    /// Of two points, in the space of the eye's parent.
    Ref<LineRenderer> line;
    /// Back from the tip.
    float offset = 0;

private:
    void OnPhysicsStep() override;
};

}  // namespace Tamrion::Plant

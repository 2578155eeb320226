#pragma once

#include "platform/core/color.h"
#include "platform/scene/behaviour.h"

/// A spark that pulses for ever, out of step with its neighbours.
class SparkAnimation_01 final : public Behaviour {
public:
    static constexpr bool copyable = true;

private:
    void OnStart() override;
    void PulseTo(float direction, float skippedSeconds = 0);

    float size_ = 0;
    float magnitude_ = 0;
    float duration_ = 0;
};

/// A spark on a canvas that swells, turns, fades and is gone.
class SparkAnimation_02 final : public Behaviour {
public:
    static constexpr bool copyable = true;

    /// It is shown faintly, whatever the colour's alpha.
    void SetColor(Color color);

private:
    void OnStart() override { StartRoutine(Live()); }
    void OnUpdate() override { sceneObject()->Rotate({0, 0, spin_ * Time::deltaTime()}); }
    Routine Live();

    float spin_ = 0;
};

/// The templates "Prefabs/Spark_01" and "Prefabs/Spark_02", both for a canvas.
void BuildPulsingSpark(Ref<SceneObject> root);
void BuildFadingSpark(Ref<SceneObject> root);

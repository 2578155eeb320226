#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/behaviour.h"

class LineRenderer;

namespace Tamrion::Plant {

class Plant;

/// Scales a plant's head: it swells with what is swallowed, and breathes while the plant sleeps.
class PlantSize final : public Behaviour {
public:
    /// Other parts that are scaled with the head.
    std::vector<Ref<SceneObject>> additionalToScale;
    float normalScale = 1;
    float shrunkenScale = 0.75f;
    float tweenDuration = 0.5f;
    /// So many letters fill it, as one Verozero does.
    int maxSizeCount = 10;

    float targetScale() const;
    float currentScalePercentage() const;
    void Breath(float duration);

private:
    void OnStart() override;
    void OnStomachChanged();
    void UpdateScale();

    Ref<Plant> plant_;
    bool isExpanded_ = false;
    float startRadius_ = 0;
};

/// Keeps the stretchy line of its object as thick as suits the head.
class PlantStemScaler final : public Behaviour {
public:
    Ref<PlantSize> size;

private:
    void OnPhysicsStep() override;
};

/// A bunch of leaves, its children, that rides on the stem line of its parent and sways.
class PlantLeaf final : public Behaviour {
public:
    /// How far along the stem, below 1.
    float interpolant = 0.75f;
    /// In degrees.
    float swayAmount = 4;
    float swaySpeed = 2;

private:
    struct Leaf {
        Ref<SceneObject> object;
        float startAngle;
    };

    void OnStart() override;
    void OnLateUpdate() override;
    void SetUp();

    Ref<Plant> plant_;
    Ref<LineRenderer> line_;
    std::vector<Leaf> leaves_;
};

}  // namespace Tamrion::Plant

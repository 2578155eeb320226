#pragma once

#include "platform/core/ref.h"

class SceneObject;

/// What a plant can swallow, and spit out again.
class IPlantEdible {
public:
    virtual const Ref<SceneObject>& sceneObject() const = 0;
    virtual void OnPlantEat() = 0;
    virtual void OnPlantRelease() = 0;

protected:
    ~IPlantEdible() = default;
};

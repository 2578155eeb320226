#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

class SceneObject;

/// What a spider can hold in its hands.
class ISpiderHoldable {
public:
    virtual const Ref<SceneObject>& sceneObject() const = 0;
    virtual void OnSpiderGrab() = 0;
    virtual void OnSpiderRelease() = 0;
    /// The width closes the spider's hands, and the height places the thing under it.
    virtual Vec2 GetExtents() const = 0;

protected:
    ~ISpiderHoldable() = default;
};

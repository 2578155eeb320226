#pragma once

#include "platform/core/math.h"
#include "platform/scene/behaviour.h"

class ISpiderHoldable;

namespace Tamrion::Spider {

/// The part of a spider that holds things: one at a time, and it lets go when it is disabled.
class Spider final : public Behaviour {
public:
    /// What it holds hangs under this.
    Ref<SceneObject> heldObjectPoint;

    const Ref<ISpiderHoldable>& objectHeld() const { return objectHeld_; }
    bool isHolding() const { return static_cast<bool>(objectHeld_); }
    Vec2 heldPosition() const { return heldObjectPoint->position2D(); }

    void HoldOnToObject(const Ref<ISpiderHoldable>& object);
    void DropObject();

private:
    void OnUpdate() override;
    void OnDisable() override { DropObject(); }
    void UpdateHeldObjectPosition();
    void IgnoreCollisionsWith(const Ref<SceneObject>& object, bool ignore) const;

    Ref<ISpiderHoldable> objectHeld_;
    Vec2 heldObjectSize_{};
};

}  // namespace Tamrion::Spider

#pragma once

#include <vector>

#include "game/foundation/suspension/suspendable.h"
#include "platform/scene/behaviour.h"

/// Stars that circle a dizzy head while its object is active. It makes the stars itself.
class HeadaceAnimation final : public Behaviour, public ISuspendable {
public:
    /// Turns a second.
    float speed = 1;
    /// How far the ring rocks, in degrees.
    float amount = 5;
    float radius = 0.8f;

    bool isSuspended() const override { return isSuspended_; }
    void SetSuspended(bool suspended) override { isSuspended_ = suspended; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void PlaceStars();

    std::vector<Ref<SceneObject>> stars_;
    float time_ = 0;
    bool isSuspended_ = false;
};

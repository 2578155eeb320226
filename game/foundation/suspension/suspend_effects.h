#pragma once

#include "game/foundation/suspension/quick_suspend_base.h"

class ParticleEmitter;
class TweenAnimation;

/// Freezes the particles of its object, in the world or on a canvas, while it is suspended.
class SuspendParticleSystem final : public QuickSuspendBase {
public:
    static constexpr bool copyable = true;

private:
    void OnCreate() override;
    void OnSuspended() override;
    void OnUnsuspend() override;

    Ref<ParticleEmitter> particles_;
    float speed_ = 1;
};

/// Pauses the TweenAnimation of its object while it is suspended.
class SuspendTweenAnimation final : public QuickSuspendBase {
public:
    static constexpr bool copyable = true;

private:
    void OnCreate() override;
    void OnSuspended() override;
    void OnUnsuspend() override;

    Ref<TweenAnimation> animation_;
};

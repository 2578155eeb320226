/*
 * Looks up a component of the same object on creation, and stops and restarts it as the suspension
 * changes. Without that component the behaviour never joins its group.
 */
#include "game/foundation/suspension/suspend_effects.h"

#include "platform/render/particles/particle_emitter.h"
#include "platform/tween/tween_animation.h"

void SuspendParticleSystem::OnCreate() {
    particles_ = Get<ParticleEmitter>();
    if (!particles_) return;
    // Read once, here: resuming brings back this speed, not one that was set later.
    speed_ = particles_->settings.simulationSpeed;
    QuickSuspendBase::OnCreate();
}

void SuspendParticleSystem::OnSuspended() {
    if (particles_) particles_->settings.simulationSpeed = 0;
}

void SuspendParticleSystem::OnUnsuspend() {
    if (particles_) particles_->settings.simulationSpeed = speed_;
}

void SuspendTweenAnimation::OnCreate() {
    animation_ = Get<TweenAnimation>();
    if (animation_) QuickSuspendBase::OnCreate();
}

void SuspendTweenAnimation::OnSuspended() {
    if (animation_) animation_->Pause();
}

void SuspendTweenAnimation::OnUnsuspend() {
    if (animation_) animation_->Play();
}

/*
 * Switches particle emitters to unscaled time, either once on creation or each time an effect is
 * played.
 */
#include "game/foundation/effects/unscaled_particles.h"

#include "platform/render/particles/particle_emitter.h"

namespace {

void UseRealTime(const Ref<SceneObject>& object) {
    // Inactive objects are included, so effects switched on later run in real time too.
    for (const auto& emitter : object->GetAllInChildren<ParticleEmitter>(Inactive::Include))
        emitter->settings.unscaledTime = true;
}

}  // namespace

void UnscaledTimeParticle::OnCreate() {
    UseRealTime(sceneObject());
}

void MakeParticleSystemIgnoreTimescale::Play() {
    UseRealTime(sceneObject());
    // Only the emitter on this very object is restarted, if there is one.
    if (const auto emitter = Get<ParticleEmitter>()) emitter->Restart();
}

/*
 * Shows an emitter's particles as a renderer in the world, rebuilding one mesh from the living
 * particles at each draw. Being enabled and disabled goes to both bases, since one lists it for
 * drawing and the other starts or ends the effect.
 */
#include "platform/render/particles/particle_system.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/draw_list.h"

ParticleSystem::ParticleSystem(ParticleSettings settings, int order)
    : ParticleEmitter(std::move(settings)) {
    sortingOrder = order;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Wake();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Rest();
}

Mat4 ParticleSystem::ParticlesToWorld() const {
    if (!settings.worldSpace) return sceneObject()->localToWorld();
    // These particles hold world x and y already, so the object lends just its depth; its full
    // transform would apply twice.
    return glm::translate(Mat4(1), {0, 0, sceneObject()->position().z});
}

Rect ParticleSystem::bounds() const {
    return particleBounds().Transformed(ParticlesToWorld());
}

bool ParticleSystem::IsSeenBy(const Camera& camera) const {
    return particleCount() > 0 && Renderer::IsSeenBy(camera);
}

void ParticleSystem::Draw(DrawList& list) {
    mesh_.Clear();
    AddParticlesTo(mesh_);
    list.Add(mesh_, ParticlesToWorld(), settings.sprite.texture(), color(), &material);
}

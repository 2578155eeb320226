/*
 * Runs a particle emitter as a canvas graphic: each late update advances the effect and asks for a
 * new mesh.
 */
#include "platform/ui/graphics/ui_particles.h"

UiParticles::UiParticles(ParticleSettings settings) : ParticleEmitter(std::move(settings)) {
    pickable = false;
}

void UiParticles::OnEnable() {
    Graphic::OnEnable();
    Wake();
}

void UiParticles::OnDisable() {
    Graphic::OnDisable();
    Rest();
    Redraw();
}

void UiParticles::OnLateUpdate() {
    AdvanceFrame();
    Redraw();
}

void UiParticles::BuildMesh(Mesh& mesh, const Rect&) {
    AddParticlesTo(mesh);
    if (!settings.worldSpace) return;
    const SceneObject& object = *sceneObject();
    // These particles are in world space, but a mesh is in the object's own, at its depth.
    for (Vertex& vertex : mesh.vertices) {
        vertex.position =
            object.InverseTransformPoint({Vec2(vertex.position), object.position().z});
    }
}

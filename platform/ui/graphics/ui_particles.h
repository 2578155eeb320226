#pragma once

#include "platform/render/particles/particle_emitter.h"
#include "platform/ui/graphics/graphic.h"

/// An effect within a canvas, drawn in its place among its siblings. Its settings are in UI units,
/// so sizes and speeds are about a hundred times those of an effect in the world.
class UiParticles final : public Graphic, public ParticleEmitter {
public:
    static constexpr bool copyable = true;

    explicit UiParticles(ParticleSettings settings = {});

    std::shared_ptr<Texture> texture() const override { return settings.sprite.texture(); }

private:
    SceneObject& emitterObject() const override { return *sceneObject(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void BuildMesh(Mesh& mesh, const Rect& rect) override;
};

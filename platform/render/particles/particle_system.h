#pragma once

#include "platform/render/particles/particle_emitter.h"
#include "platform/render/tinted_renderer.h"

/// An effect in the world: sparks, rain, crumbs. It runs whether or not anything is drawn.
///
///     smoke->Add<ParticleSystem>(ParticleSettings{.sprite = "basic/shapes/glow", .direction =
///     90});
class ParticleSystem final : public TintedRenderer, public ParticleEmitter {
public:
    explicit ParticleSystem(ParticleSettings settings = {}, int order = 0);

    Rect bounds() const override;
    bool IsSeenBy(const Camera& camera) const override;
    void Draw(DrawList& list) override;

private:
    SceneObject& emitterObject() const override { return *sceneObject(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override { AdvanceFrame(); }

    Mat4 ParticlesToWorld() const;

    Mesh mesh_;
};

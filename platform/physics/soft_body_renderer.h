#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

class SoftBody;

/// Draws a sprite stretched over a soft body, dented as that is, at its object's scale.
class SoftBodyRenderer final : public Renderer {
public:
    SoftBodyRenderer(Ref<SoftBody> body, Sprite sprite)
        : sprite(std::move(sprite)), body_(std::move(body)) {}

    Sprite sprite;
    Color color;
    Material material;

    Rect bounds() const override;
    void Draw(DrawList& list) override;

private:
    Ref<SoftBody> body_;
    Mesh mesh_;
};

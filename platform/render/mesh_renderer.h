#pragma once

#include <memory>

#include "platform/render/draw_list.h"
#include "platform/render/tinted_renderer.h"

/// Draws triangles made in code. Change the mesh whenever you like.
class MeshRenderer final : public TintedRenderer {
public:
    Mesh mesh;
    /// For a sprite's picture take its `texture()`, and keep within its `uv()`.
    std::shared_ptr<Texture> texture;

    Rect bounds() const override {
        return mesh.bounds().Transformed(sceneObject()->localToWorld());
    }
    void Draw(DrawList& list) override {
        list.Add(mesh, sceneObject()->localToWorld(), texture, color(), &material);
    }
};

#pragma once

#include <functional>

#include "platform/render/draw_list.h"
#include "platform/scene/component.h"

/// Bends all that the canvas on its object draws, such as a page of a book. Only vertices move, so
/// what is to curve needs a fine mesh. Fingers still pick the canvas as if it were flat.
class CanvasBend final : public Component {
public:
    /// From a point in the world to where it is drawn. Without one the canvas is flat.
    std::function<Vec3(Vec3)> warp;
};

namespace detail {

/// Passes meshes on to another list, warped.
class BentDrawList final : public DrawList {
public:
    BentDrawList(DrawList& list, const CanvasBend& bend) : list_(list), bend_(bend) {}

    const Camera* camera() const override { return list_.camera(); }
    void Add(const Mesh& mesh, const Mat4& toWorld, const std::shared_ptr<Texture>& texture,
             Color tint, const Material* material) override {
        list_.Add(Bent(mesh, toWorld), Mat4(1), texture, tint, material);
    }
    void PushMask(const Mesh& mesh, const Mat4& toWorld,
                  const std::shared_ptr<Texture>& texture) override {
        list_.PushMask(Bent(mesh, toWorld), Mat4(1), texture);
    }
    void PopMask() override { list_.PopMask(); }

private:
    Mesh Bent(Mesh mesh, const Mat4& toWorld) const {
        for (Vertex& vertex : mesh.vertices)
            vertex.position = bend_.warp(Vec3(toWorld * Vec4(vertex.position, 1)));
        return mesh;
    }

    DrawList& list_;
    const CanvasBend& bend_;
};

}  // namespace detail

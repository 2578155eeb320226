#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

class Camera;

/// What renderers draw into. Later meshes cover earlier ones.
class DrawList {
public:
    virtual ~DrawList() = default;

    /// The camera being drawn for. Null on the overlay, where world units are screen pixels.
    virtual const Camera* camera() const = 0;

    /// Whether what is added now lies behind something that covers the whole screen, so that
    /// nobody sees it. What is still being made may then be left out.
    virtual bool isHidden() const { return false; }
    /// Whether this is a frame among frames, shown one after another as in the window, so that
    /// what is still being made may show a frame or two after it was first drawn. A picture that
    /// is looked at on its own, such as a capture, waits for all of it.
    virtual bool isLive() const { return false; }

    /// How many world units a pixel spans at a point: the width over which to soften an edge.
    float UnitsPerPixel(Vec3 point) const;

    /// Without a texture the vertex colours are drawn as they are.
    virtual void Add(const Mesh& mesh, const Mat4& toWorld, const std::shared_ptr<Texture>& texture,
                     Color tint = {}, const Material* material = nullptr) = 0;

    /// Until the matching PopMask, only what lies under the opaque part of this mesh shows.
    /// Masks nest.
    virtual void PushMask(const Mesh& mesh, const Mat4& toWorld,
                          const std::shared_ptr<Texture>& texture) = 0;
    virtual void PopMask() = 0;
};

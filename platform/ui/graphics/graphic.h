#pragma once

#include <memory>
#include <optional>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/ui_rect.h"

class DrawList;
class Texture;

/// The base of everything that a canvas draws and a finger can pick. An object has one.
///
/// For a picture of your own, override BuildMesh. The mesh is kept until the rectangle changes or
/// Redraw is called; moving and recolouring need no new one.
class Graphic : public detail::WithUiRect<Behaviour> {
public:
    /// Whether a finger on it stops here, instead of reaching what is behind.
    bool pickable = true;
    Material material;

    /// Multiplies the mesh's own colours.
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    /// Has the mesh built again before it is next used.
    void Redraw() { builtFor_.reset(); }
    /// Up to date, in the object's own space.
    const Mesh& mesh();

    /// What the mesh's texture coordinates refer to. Without one its colours are drawn plain.
    virtual std::shared_ptr<Texture> texture() const { return nullptr; }

    /// Whether a finger at this point of the object's own space is on it.
    virtual bool IsHitAt(Vec2 point) const { return uiRect()->rect().Contains(point); }

    /// False if all that it draws lies outside these world bounds. By default it goes by the mesh.
    virtual bool MayShowWithin(const Rect& bounds);

    /// For the canvas. The tint is the effect of groups and controls, without its own colour.
    virtual void Draw(DrawList& list, const Mat4& toWorld, Color tint);

protected:
    /// Fills an empty mesh.
    virtual void BuildMesh(Mesh& mesh, const Rect& rect) = 0;

    /// An override calls these too.
    void OnEnable() override;
    void OnDisable() override;

private:
    Color color_;
    Mesh mesh_;
    Rect meshBounds_;
    std::optional<Rect> builtFor_;
};

/// A rectangle that takes touches and draws nothing.
class HitArea final : public Graphic {
public:
    static constexpr bool copyable = true;

private:
    void BuildMesh(Mesh&, const Rect&) override {}
};

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/mesh.h"

class Texture;

/// A picture: a part of a texture, with a size and a pivot. Cheap to copy; may be empty.
///
/// `assets/art/forest/tree.svg` is the sprite "forest/tree". Its size is that of the drawing in
/// SVG units, however finely it was baked: one such unit is a UI unit, and 100 are a world unit.
class Sprite {
public:
    static constexpr float unitsPerWorldUnit = 100;

    Sprite() = default;
    /// Throws ArgumentError, naming it, if there is no such sprite.
    Sprite(std::string_view path);
    Sprite(const char* path) : Sprite(std::string_view(path)) {}
    Sprite(const std::string& path) : Sprite(std::string_view(path)) {}
    /// Empty if there is no such sprite.
    static Sprite Find(std::string_view path);
    /// All of a texture, a unit a pixel.
    static Sprite FromTexture(std::shared_ptr<Texture> texture);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& path() const;
    /// The path's last part.
    std::string name() const;

    Vec2 size() const;
    /// From (0, 0), bottom left, to (1, 1).
    Vec2 pivot() const;
    /// What it covers round its pivot, in world units.
    Rect bounds() const;
    /// The margins that slicing does not stretch: left, bottom, right, top.
    Vec4 border() const;

    /// Null for an empty sprite, whose size is zero.
    const std::shared_ptr<Texture>& texture() const;
    /// Whether it has a texture of its own that wraps round: `data-repeat` in its file.
    bool repeats() const;
    /// `min` is the picture's bottom left corner and `max` its top right.
    Rect uv() const;

    /// The opacity at a point from (0, 0), bottom left, to (1, 1).
    float AlphaAt(Vec2 point) const;
    /// Whether every pixel of the picture is wholly opaque. False for one made from a texture.
    bool IsOpaque() const;
    /// Simplified outlines of what is opaque, in world units round the pivot.
    const std::vector<std::vector<Vec2>>& outlines() const;

    /// How much of a picture shows, for gauges and wipes.
    struct Fill {
        enum class Method { Horizontal, Vertical, Radial };
        Method method = Method::Radial;
        float amount = 1;
        float startAngle = 90;  ///< Of a radial fill.
        bool reversed = false;  ///< From the right, from the top, or anticlockwise.
    };

    /// These add the picture, covering `rect`, to a mesh. An empty sprite adds plain colour.
    void AddTo(Mesh& mesh, const Rect& rect, Color color) const;
    /// The same with a sliver of its transparent surroundings, so that it has smooth edges when
    /// turned.
    void AddSmoothTo(Mesh& mesh, const Rect& rect, Color color) const;
    /// Repeats it from the bottom left corner, each copy `tileSize` large.
    void AddTiledTo(Mesh& mesh, const Rect& rect, Color color, Vec2 tileSize) const;
    /// `borderScale` turns the border's units into the rectangle's.
    void AddSlicedTo(Mesh& mesh, const Rect& rect, Color color, float borderScale) const;
    void AddFilledTo(Mesh& mesh, const Rect& rect, Color color, const Fill& fill) const;

    struct Data;

private:
    std::shared_ptr<const Data> data_;
};

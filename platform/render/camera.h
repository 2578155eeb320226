#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/layer_mask.h"
#include "platform/scene/component.h"

class Texture;

/// A view of the world along its object's forward axis; put it at a negative z. Viewport points
/// run from (0, 0), bottom left, to (1, 1). The z of a screen or viewport point is its distance in
/// front of the camera.
class Camera final : public Component {
public:
    static constexpr const char* mainTag = "MainCamera";

    /// The first enabled camera whose object has the tag `mainTag`.
    static Ref<Camera> main();
    /// The enabled cameras, in the order in which they draw.
    static std::vector<Ref<Camera>> all();

    bool orthographic = true;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    /// The vertical angle of a perspective view.
    float fieldOfView = 60;
    float nearPlane = 0.1f;
    float farPlane = 1000;

    /// Cameras of greater depth draw later.
    float depth = 0;
    /// With one it draws after the other cameras, over the overlay canvases below this order.
    std::optional<int> overlayOrder;
    LayerMask cullingMask = LayerMask::All();
    /// Without one, what earlier cameras drew shows through.
    std::optional<Color> backgroundColor;
    /// Draws into this instead of the screen.
    std::shared_ptr<Texture> targetTexture;
    /// How far beyond each edge of its view `Sees` reaches, as a share of the view's width and
    /// height. Drawing sets it for each view, so that the frames behind a cover look so far ahead
    /// (`Graphics::HideBehind`), and sets it back to none after.
    float sightBeyondView = 0;

    Vec2 pixelSize() const;
    float aspect() const;
    /// What it sees of the plane z = 0.
    Rect visibleRect() const;

    /// Whether any of a rectangle in the plane at this z may be in view.
    bool Sees(const Rect& rect, float z) const;

    Mat4 view() const;
    Mat4 projection() const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;

    /// Where the ray through a screen point meets the plane at this z.
    Vec2 ScreenToPlane(Vec2 point, float z = 0) const;

private:
    /// Half of what it sees of a plane this far in front of it.
    Vec2 ExtentsAt(float distance) const;

    void OnEnable() override;
    void OnDisable() override;
};

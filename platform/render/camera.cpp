/*
 * Keeps a shared list of enabled cameras and converts points between world, viewport and screen.
 * Enabling or disabling a camera edits the list that `main` and `all` read. The conversions rest
 * on `ExtentsAt`, which covers both orthographic and perspective views, and `ScreenToPlane` and
 * `visibleRect` build on them in turn.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/static.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"

namespace {

Static<std::vector<Ref<Camera>>> cameras;

/// Keeps divisions finite for a view of no size, or a point in the camera's own plane.
constexpr float smallestExtent = 1e-6f;

}  // namespace

Ref<Camera> Camera::main() {
    for (const Ref<Camera>& camera : *cameras) {
        if (camera->sceneObject()->tag == mainTag) return camera;
    }
    return {};
}

std::vector<Ref<Camera>> Camera::all() {
    std::vector<Ref<Camera>> sorted = *cameras;
    // Sorts a copy, so `main` still searches in the order of enabling. The id settles equal
    // depths, so ties draw in a steady order.
    std::ranges::sort(sorted, {},
                      [](const Ref<Camera>& c) { return std::pair(c->depth, c->id()); });
    return sorted;
}

void Camera::OnEnable() {
    cameras->push_back(this);
}
void Camera::OnDisable() {
    std::erase(*cameras, Ref<Camera>(this));
}

Vec2 Camera::pixelSize() const {
    return targetTexture ? Vec2(targetTexture->width(), targetTexture->height()) : Screen::size();
}

float Camera::aspect() const {
    const Vec2 size = pixelSize();
    return size.x / size.y;
}

Vec2 Camera::ExtentsAt(float distance) const {
    float half =
        orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView / 2));
    // A negative distance keeps its sign, so a point behind the camera still converts there and
    // back; only values near zero are replaced.
    if (std::abs(half) < smallestExtent) half = smallestExtent;
    return {half * aspect(), half};
}

Rect Camera::visibleRect() const {
    const Vec2 size = pixelSize(), first = ScreenToPlane({0, 0});
    return Rect{first, first}
        .Including(ScreenToPlane({size.x, 0}))
        .Including(ScreenToPlane({0, size.y}))
        .Including(ScreenToPlane(size));
}

bool Camera::Sees(const Rect& rect, float z) const {
    // Seen in perspective, a turned thing can reach far beyond its outline in one plane.
    if (!orthographic) return true;
    const SceneObject& object = *sceneObject();
    // With `sightBeyondView` at 0.5, a half height of 5 becomes 10: half the full height more past
    // each edge.
    const Vec2 reach = ExtentsAt(0) * (1 + 2 * sightBeyondView);
    // Unrotated, the camera's axes match the world's, so the rectangle is compared where it lies,
    // without a matrix.
    if (object.rotation().w == 1) {
        const Vec4& eye = object.localToWorld()[3];
        return rect.min.x <= eye.x + reach.x && rect.max.x >= eye.x - reach.x &&
               rect.min.y <= eye.y + reach.y && rect.max.y >= eye.y - reach.y;
    }
    const Rect seen = rect.Transformed(glm::translate(view(), {0, 0, z}));
    return seen.Overlaps(Rect::FromCenter({}, reach * 2.f));
}

Mat4 Camera::view() const {
    // The inverse of the object's pose: a point is shifted first, then turned the opposite way.
    // The object's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(sceneObject()->rotation())),
                          -sceneObject()->position());
}

Mat4 Camera::projection() const {
    if (!orthographic) {
        return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearPlane, farPlane);
    }
    const Vec2 half = ExtentsAt(0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local =
        glm::conjugate(sceneObject()->rotation()) * (point - sceneObject()->position());
    return {0.5f + 0.5f * Vec2(local) / ExtentsAt(local.z), local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec3 local((Vec2(point) * 2.f - 1.f) * ExtentsAt(point.z), point.z);
    return sceneObject()->position() + sceneObject()->rotation() * local;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(pixelSize(), 1);
}
Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / Vec3(pixelSize(), 1));
}

Vec2 Camera::ScreenToPlane(Vec2 point, float z) const {
    const Vec3 from = ScreenToWorld({point, 0});
    // A long ray, or its direction would be lost in rounding far from the origin.
    const Vec3 ray = ScreenToWorld({point, farPlane}) - from;
    if (std::abs(ray.z) < smallestExtent) return Vec2(from);
    // Scales the ray to end on the plane: from z = -10 to 0 with a ray.z of 1000, the factor is
    // 0.01.
    return Vec2(from + ray * ((z - from.z) / ray.z));
}

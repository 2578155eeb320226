/*
 * Keeps an outermost canvas sized and placed for its screen or camera, and hands drawing to its
 * gathered contents. Mode and camera are read through root(), so a nested canvas's own settings
 * lie idle while it is nested. Changes to size or placement end in Fit(), while changes to what is
 * drawn, or in whose list, end in CanvasContents::Invalidate(). The list of canvases is shared:
 * OnCreate enters a canvas and OnDestroy takes it out, whether it is enabled or not.
 */
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/core/static.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas_bend.h"
#include "platform/ui/canvas_scaler.h"

namespace {

Static<std::vector<Ref<Canvas>>> canvases;

// At least one pixel each way, so a screen of 0 by 0 never gives Fit a zero height to divide by.
Vec2 PixelSize(const Ref<Camera>& camera) {
    return glm::max(camera ? camera->pixelSize() : Screen::size(), 1.f);
}

}  // namespace

Canvas::Canvas(Mode mode, Ref<Camera> camera) : mode_(mode), camera_(std::move(camera)) {}

std::vector<Ref<Canvas>>& Canvas::all() {
    return *canvases;
}

Ref<Canvas> Canvas::Of(const Ref<SceneObject>& object) {
    return object ? object->GetInParents<Canvas>() : Ref<Canvas>();
}

Ref<Canvas> Canvas::root() const {
    // The search starts at the parent, since from its own object it would find this canvas again
    // and never end.
    const Ref<Canvas> outer = Of(sceneObject()->parent());
    return outer ? outer->root() : const_cast<Canvas*>(this);
}

void Canvas::SetMode(Mode mode) {
    mode_ = mode;
    Fit();
}

Ref<Camera> Canvas::camera() const {
    const Ref<Canvas> outermost = root();
    if (outermost->mode_ == Mode::Overlay) return {};
    return outermost->camera_ ? outermost->camera_ : Camera::main();
}

void Canvas::SetCamera(Ref<Camera> camera) {
    camera_ = std::move(camera);
    Fit();
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
    Fit();
}

// Overriding moves a nested canvas out of the outer one's list and into its own, so both must be
// gathered again.
void Canvas::SetOverridesSorting(bool overrides) {
    overridesSorting_ = overrides;
    detail::CanvasContents::Invalidate();
}

// Only a scaler on the outermost canvas counts; one on a nested canvas has no effect here.
float Canvas::scaleFactor() const {
    const Ref<CanvasScaler> scaler = root()->Get<CanvasScaler>();
    return scaler && scaler->isEnabled() ? scaler->ScaleFor(PixelSize(camera())) : 1;
}

void Canvas::Fit() {
    if (mode_ == Mode::World || Of(sceneObject()->parent())) return;
    const Ref<UiRect> rect = uiRect();
    const Ref<Camera> viewer = camera();
    const Vec2 pixels = PixelSize(viewer);
    // In UI units: 1920 by 1080 pixels at a scale of 1.5 make 1280 by 720.
    const Vec2 size = pixels / scaleFactor();
    if (viewer) {
        // Half the height of the view at the canvas's distance. With a field of view of 60 degrees
        // and a distance of 10 it is about 5.77, so for a canvas 720 units high one unit is about
        // 0.016 in the world.
        const float halfHeight =
            viewer->orthographic ? viewer->orthographicSize
                                 : planeDistance_ * std::tan(glm::radians(viewer->fieldOfView) / 2);
        const SceneObject& eye = *viewer->sceneObject();
        PlaceInWorld(eye.position() + eye.forward() * planeDistance_, eye.rotation(),
                     2 * halfHeight / size.y);
    } else {
        PlaceInWorld(Vec3(pixels / 2.f, 0), Math::noRotation, scaleFactor());
    }
    if (rect->size() != size) rect->SetSize(size);
}

// Only what differs is set, since every change makes all below work out their poses again.
void Canvas::PlaceInWorld(Vec3 position, const Quat& rotation, float scale) {
    SceneObject& object = *sceneObject();
    // The scale is wanted in the world but set locally, so the parent's is divided out: 1.5 below
    // a parent at 2 becomes 0.75. Below a parent of zero scale it is 0 instead of a division by
    // zero.
    const float outerScale = object.parent() ? object.parent()->worldScale().y : 1;
    const Vec3 localScale(outerScale != 0 ? scale / outerScale : 0);
    if (object.position() != position) object.SetPosition(position);
    if (object.rotation() != rotation) object.SetRotation(rotation);
    if (object.localScale() != localScale) object.SetLocalScale(localScale);
}

void Canvas::Draw(DrawList& list) {
    const Ref<CanvasBend> bend = Get<CanvasBend>();
    if (!bend || !bend->warp) return contents_.Draw(*this, list);
    detail::BentDrawList bent(list, *bend);
    contents_.Draw(*this, bent);
}

bool Canvas::isOverlay() const {
    return mode() != Mode::World && !camera();
}

// A canvas drawn as part of another has an empty list and so is seen by no camera itself. An
// overlay fails the last test, since its camera is empty.
bool Canvas::IsSeenBy(const Camera& viewer) const {
    if (contents_.IsEmpty(*this)) return false;
    // Graphics may lie far outside their canvas's rectangle, so its bounds prove nothing.
    if (mode() == Mode::World) return viewer.cullingMask.Has(sceneObject()->layer());
    return camera().Get() == &viewer;
}

void Canvas::OnCreate() {
    canvases->push_back(this);
    uiRect();
    Fit();
    detail::CanvasContents::Invalidate();
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Fit();
    detail::CanvasContents::Invalidate();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    detail::CanvasContents::Invalidate();
}

void Canvas::OnDestroy() {
    std::erase(*canvases, Ref<Canvas>(this));
    detail::CanvasContents::Invalidate();
}

// A new parent can turn an outermost canvas into a nested one or back, which changes whose list
// holds its graphics.
void Canvas::OnParentChanged() {
    detail::CanvasContents::Invalidate();
}

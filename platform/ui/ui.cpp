/*
 * Answers questions that span all canvases: which object lies under a point, where an object is on
 * the screen, and when layout is brought up to date. Picking compares canvases by drawing rank, so
 * that what is seen on top is also what gets touched.
 */
#include "platform/ui/ui.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/pointer/pointer_dispatcher.h"

namespace {

/// Greater for a canvas that is drawn later.
std::tuple<std::optional<int>, bool, float, int, int, float, std::uint64_t> DrawingRank(
    const Canvas& canvas) {
    // Compared from left to right. A camera without an overlay order has an empty optional, which
    // ranks below every number. The distance is negated so that nearer canvases rank higher, and
    // the id settles ties.
    const Ref<Camera> camera = canvas.camera();
    if (!camera) return {canvas.sortingOrder, true, 0, 0, canvas.sortingOrder, 0, canvas.id()};
    const float distance = camera->WorldToScreen(canvas.sceneObject()->position()).z;
    return {camera->overlayOrder, false,     camera->depth, canvas.sortingLayerValue(),
            canvas.sortingOrder,  -distance, canvas.id()};
}

bool IsOnScreen(const Canvas& canvas) {
    if (canvas.isOverlay()) return true;
    const Ref<Camera> camera = canvas.camera();
    return camera && camera->isActiveAndEnabled() && !camera->targetTexture &&
           canvas.IsSeenBy(*camera);
}

}  // namespace

Ref<SceneObject> Ui::Pick(Vec2 screenPoint) {
    Ref<SceneObject> picked;
    Ref<Canvas> topmost;
    for (const Ref<Canvas>& canvas : std::vector(Canvas::all())) {
        if (canvas->contents_.IsEmpty(*canvas) || !IsOnScreen(*canvas)) continue;
        // Only a canvas that was hit becomes the topmost, so one without a graphic at this point
        // lets those beneath it be picked.
        if (topmost && DrawingRank(*canvas) < DrawingRank(*topmost)) continue;
        if (Ref<SceneObject> object = canvas->contents_.Pick(*canvas, screenPoint)) {
            picked = object;
            topmost = canvas;
        }
    }
    return picked;
}

std::optional<Vec2> Ui::ScreenPointOf(const Ref<SceneObject>& object) {
    const Ref<UiRect> rect = object->Get<UiRect>();
    if (!rect || !Canvas::Of(object)) return std::nullopt;
    return rect->LocalToScreen(rect->rect().center());
}

void Ui::UpdateLayout() {
    // A copy, since whatever hears of a resize may make or destroy canvases.
    for (const Ref<Canvas>& canvas : std::vector(Canvas::all())) {
        if (canvas) canvas->Fit();
    }
    // Comes after the fitting, since a canvas that changes size can call for new layout.
    Layout::RebuildDirty();
}

void Ui::Dispatch() {
    PointerDispatcher::Dispatch();
}

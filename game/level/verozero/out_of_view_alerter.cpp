/*
 * Compares each frame whether the Verozero's touch centre is in view with the frame before, and
 * reports only the changes to the pool. The first time it is seen, a trapped one may also become a
 * camera target for a while.
 */
#include "game/level/verozero/out_of_view_alerter.h"

#include "game/foundation/camera/camera_manager.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "platform/async/delayed_call.h"
#include "platform/camera/camera_controller.h"

namespace {
/// Of the view's width and height, on each side.
constexpr float margin = 0.05f;
constexpr float focusSeconds = 2.5f;
}  // namespace

void OutOfViewAlerter::OnUpdate() {
    const auto pool = VerozeroPool::instance;
    const auto camera = CameraManager::instance;
    if (!pool || !camera) return;

    const auto verozero = sceneObject()->GetInParents<Verozero>();
    const bool within =
        camera->IsWithinView({verozero->dragablePawn->GetCharacterTouchCenter(), 0}, margin);
    // As the flag starts out false, one that begins out of view reports nothing until it enters.
    if (within == std::exchange(isWithinView_, within)) return;

    if (!within) return pool->RemoveVerozeroFromView(verozero);
    pool->AddVerozeroToView(verozero);
    // Marked as found even if OnFirstSight then declines, so the camera gets one chance.
    if (!std::exchange(verozero->hasBeenFound, true)) OnFirstSight(verozero);
}

void OutOfViewAlerter::OnFirstSight(const Ref<Verozero>& verozero) {
    const auto camera = CameraController::current();
    if (!camera || !verozero->GetIsTrappedAndPlayerNotInControl()) return;
    camera->AddTarget(verozero->sceneObject());
    CallAfter(VerozeroPool::instance, focusSeconds,
              [] { VerozeroPool::instance->RefocusCurrentVerozero(); });
}

/*
 * Watches one Verozero in each physics step. Falling below the camera's bottom limit sends it back
 * at once, while being wedged in the ground has to last for requiredStuckTime without a break.
 */
#include "game/level/watchdogs/verozero_stuck_detector.h"

#include "game/level/pawn/dragable_pawn.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "platform/camera/camera_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace {

/// Of its radius: merely standing on the ground is not being wedged in it.
constexpr float probeShare = 0.9f;

}  // namespace

void VerozeroStuckDetector::OnStart() {
    verozero_ = Get<Verozero>();
    startPosition_ = sceneObject()->position2D();
}

// While it is frozen, trapped or suspended nothing is tested, and the wedged time keeps its value.
void VerozeroStuckDetector::OnPhysicsStep() {
    if (verozero_->dragablePawn->frozen || verozero_->GetIsTrapped() || verozero_->isSuspended())
        return;

    const Rect bounds = verozero_->collider->bounds();
    const auto camera = CameraController::current();
    if (camera && camera->limits.bottom && bounds.max.y < *camera->limits.bottom)
        return TeleportToStart();

    // For a body radius of 0.82 the probe's is 0.738, which leaves a rim that may touch the
    // ground.
    const auto probe =
        QueryShape::Circle(bounds.center(), probeShare * verozero_->collider->radius());
    wedgedInWallTimer_ =
        Physics::Overlap(probe, groundLayers) ? wedgedInWallTimer_ + Time::deltaTime() : 0;
    if (wedgedInWallTimer_ >= requiredStuckTime) TeleportToStart();
}

void VerozeroStuckDetector::TeleportToStart() {
    // Cleared first, or the next step would send it back again.
    wedgedInWallTimer_ = 0;
    if (VerozeroPool::instance && StartLocation::instance) {
        return VerozeroPool::instance->TeleportVerozeroToStart(verozero_);
    }
    // Without a pool or a start location it goes back to where it was in OnStart.
    verozero_->dragablePawn->ResetPawn();
    sceneObject()->SetPosition(Vec3(startPosition_, 0));
    verozero_->SetVerozeroVisible(true);
}

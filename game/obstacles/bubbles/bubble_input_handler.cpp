/*
 * Passes touches on to the bubble above this object and keeps the camera's targets in step with
 * the drag. A drag adds this object as a target, and its end removes it. When no target is left, a
 * resting object takes over at the last position.
 */
#include "game/obstacles/bubbles/bubble_input_handler.h"

#include "game/foundation/layers.h"
#include "game/obstacles/bubbles/bubble_object.h"
#include "platform/camera/camera_controller.h"

namespace {
constexpr const char* restingTargetName = "NullCameraTarget";
}

Ref<BubbleObject> BubbleInputHandler::bubble() const {
    return sceneObject()->GetInParents<BubbleObject>();
}

void BubbleInputHandler::OnTouchStart(const Touch&) {
    if (!isSuspended()) bubble()->TouchStart();
}

void BubbleInputHandler::OnDragStart(const Touch&) {
    if (isSuspended()) return;
    isDragging_ = true;
    const auto camera = CameraController::current();
    // With a finger on each half, it follows both.
    for (const auto& target : camera->targets()) {
        if (target.object->layer() != Layers::BUBBLE) camera->RemoveTarget(target.object);
    }
    camera->AddTarget(sceneObject());
}

void BubbleInputHandler::OnDrag(const Touch& touch) {
    if (isDragging_ && !isSuspended()) bubble()->MoveTowards(touch.worldPosition());
}

void BubbleInputHandler::EndDrag() {
    // Makes a second call harmless. A bubble that forms a word ends the drag of both halves,
    // whether or not they were being dragged.
    if (!std::exchange(isDragging_, false)) return;
    const auto camera = CameraController::current();
    camera->RemoveTarget(sceneObject());
    // The other half is still being dragged, and the camera stays with it.
    if (!camera->targets().empty()) return;

    auto rest = SceneObject::Find(restingTargetName);
    if (!rest) rest = SceneObject::Create(restingTargetName);
    rest->SetPosition(sceneObject()->position2D());
    camera->AddTarget(rest);
}

void BubbleInputHandler::OnTouchUp(const Touch&) {
    bubble()->TouchEnd();
}

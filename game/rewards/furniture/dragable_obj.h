#pragma once

#include <optional>

#include "game/foundation/suspension/physics_suspendables.h"
#include "game/foundation/suspension/suspendable.h"
#include "platform/physics/contact_listener.h"
#include "platform/scene/behaviour.h"

class Body;
struct Touch;

/// A loose thing at a Verozero's house, which a finger can carry and throw. It squashes, turns the
/// way it is dragged, and stays within the camera's limits.
class DragableObj : public Behaviour, public ISuspendable, public IContactListener {
public:
    bool isDragable = true;
    /// It stays where it is let go indoors, if it has the wall to itself there.
    bool hangingOnWallItem = false;
    bool ignoreWallUntilPickedUp = false;

    Ref<Body> rigidBody2D;
    /// What is touched, mirrored and squashed.
    Ref<SceneObject> child;
    /// What it bumps with. Its layer says whether it is carried, stands or hangs.
    Ref<Collider> solid;

    bool GetIsBeingMoved() const { return isBeingMoved_; }
    /// By a Verozero that the child is dragging.
    bool GetIsBeingHovered() const { return isHovering_; }
    /// 1, or -1 when it is mirrored.
    int orientation() const { return orientation_; }
    void SetOrientation(int orientation) { orientation_ = orientation < 0 ? -1 : 1; }
    bool CheckIfObjectInsideHouse() const;

    /// Gives its object a body and colliders of this size, round the middle.
    void BuildBody(Vec2 size);

    bool isSuspended() const override { return suspendedBody_.has_value(); }
    void SetSuspended(bool suspended) override;

protected:
    /// An override calls this too.
    void OnUpdate() override;

    virtual void OnPickedUp() {}
    virtual void OnThrown() {}
    /// Hangs it up if it can hang, and makes it too heavy to push about indoors.
    void Settle();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnTriggerStay(const Ref<Collider>& other) override;
    void OnTriggerExit(const Ref<Collider>& other) override;
    void On_TouchStart(const Touch& touch);
    void On_TouchDown(const Touch& touch);
    void On_TouchUp(const Touch& touch);
    void ReleaseDrag();
    bool CanHangHere() const;
    void SquashOnTouch();
    void ApplyCameraConstraints();

    std::optional<int> assignedFingerIndex_;
    std::optional<Rigidbody2DSuspendables> suspendedBody_;
    Vec2 targetPosition_{};
    float squashAmount_ = 0;
    int orientation_ = 1;
    bool isBeingMoved_ = false;
    bool isHovering_ = false;
};

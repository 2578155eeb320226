#pragma once

#include <deque>
#include <optional>

#include "game/foundation/suspension/physics_suspendables.h"
#include "game/foundation/suspension/suspendable.h"
#include "platform/scene/behaviour.h"

class Body;
class Collider;
class Verozero;
struct Touch;

/// The physical body of a Verozero. It chases the finger that holds it, and when it is let go it
/// walks, flies or swims as its kind does. It stays within the camera's limits.
class DragablePawn final : public Behaviour, public ISuspendable {
public:
    /// How far it was dragged in the latest step.
    struct DeltaMovement {
        Vec2 positionLastFrame{};
        Vec2 deltaPosition{};

        float deltaSpeed() const { return glm::length(deltaPosition); }
    };

    /// Held still, and deaf to touches.
    bool frozen = false;
    /// Whether a finger may pick it.
    bool interactable = true;
    bool canFly = false;
    bool canSwim = false;
    /// A gravity zone decides its gravity and drag, and the ordinary setters leave them alone.
    bool inSpace = false;
    /// Speed for each unit of distance to the finger.
    float dragSpeed = 10;
    float maxSpeed = 50;

    Ref<Collider> touchCollider;
    /// The points that are tested for being under water, and for being wet.
    Ref<SceneObject> head, toes;
    /// Shown in the first tutorials while the child leaves it alone.
    Ref<SceneObject> touchIndicator;

    const Ref<Body>& mainRigidbody() const { return body_; }
    bool IsBeingDragged() const { return finger_.has_value(); }
    /// A finger coming down now could take it.
    bool CanBePicked() const;
    /// How far in pixels a finger at that screen point misses the body as it is drawn now, or was a
    /// moment ago; 0 if it is on it.
    float MissedBy(Vec2 screenPoint) const;
    bool IsWet() const { return isWet_; }
    bool IsUnderWater() const { return isUnderWater_; }
    Vec2 GetCharacterTouchCenter() const;
    const DeltaMovement& GetDeltaMovement() const { return deltaMovement_; }
    /// Where the finger that holds it is.
    Vec2 targetPosition() const { return targetPosition_; }

    void SetVelocity(Vec2 velocity);
    void SetGravity(float scale);
    void SetDrag(float drag);
    void SetDefaultGravity() { SetGravity(defaults_.gravityScale); }
    void SetDefaultDrag() { SetDrag(defaults_.drag); }
    /// These two hold in space too.
    void SetSpaceGravity(float scale);
    void SetSpaceDrag(float drag);
    /// Making it kinematic also stops it, and takes it from the finger.
    void SetKinematic(bool kinematic);
    void BecomeWeightLess();

    void ReleaseTouch();
    /// At rest, with its own gravity and drag.
    void ResetPawn();
    Routine UnfreezeNextFrame();

    bool isSuspended() const override { return suspendedBody_.has_value(); }
    void SetSuspended(bool suspended) override;

private:
    struct Rigidbody2DDefaults {
        float gravityScale = 1, drag = 0, mass = 1;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    /// What a finger coming down takes: the Verozero whose touch collider it picked; or else, when
    /// it came down on nothing, the ground, a letter or water, the nearest Verozero that it misses
    /// by no more than a small finger's width, as drawn now or a moment ago; or else what it
    /// picked, or what lies under one that cannot be picked. The touch goes to that one alone.
    static Ref<SceneObject> Repick(Vec2 screenPoint, Ref<SceneObject> picked);
    void On_TouchStart(const Touch& touch);
    void On_TouchDown(const Touch& touch);
    void On_TouchUp(const Touch& touch);

    bool IsOutOfItsDepth() const { return isUnderWater_ && !canSwim; }
    bool IsInWater(const Ref<SceneObject>& point) const;
    void SetHovering(bool hovering);
    void LoseFinger();
    void UpdateIdleHint();
    void ApplyCameraConstraints();

    Ref<Verozero> verozero_;
    Ref<Body> body_;
    Rigidbody2DDefaults defaults_;
    std::optional<Rigidbody2DSuspendables> suspendedBody_;
    std::optional<int> finger_;
    Vec2 targetPosition_{};
    /// Where the body was drawn lately, in pixels, the latest last.
    struct Seen {
        double time;
        Vec2 center;
        float radius;
    };
    std::deque<Seen> seen_;
    DeltaMovement deltaMovement_;
    float idleTime_ = 0;
    /// It adds up over several dips.
    float waterTime_ = 0;
    bool isWet_ = false;
    bool isUnderWater_ = false;
};

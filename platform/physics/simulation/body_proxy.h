#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/body.h"
#include "platform/physics/simulation/contacts.h"

class b2Body;

namespace detail {

class ColliderProxy;

/// A Body's counterpart in the solver. It carries poses both ways, and outlives the component for
/// as long as the world needs to take that counterpart away.
class BodyProxy : public std::enable_shared_from_this<BodyProxy> {
public:
    static std::shared_ptr<BodyProxy> For(Body& body);
    /// Of the nearest enabled Body on the object or above it; null if there is none.
    static BodyProxy* Above(const SceneObject& object);
    static BodyProxy& Of(const Body& body) { return *body.proxy_; }
    /// Null for a body of the solver's that no Body stands for.
    static BodyProxy* Of(b2Body& body);

    explicit BodyProxy(Body& body) : body_(&body) {}

    const Ref<Body>& body() const { return body_; }
    /// Null while it is out of the world, as of the latest Sync.
    b2Body* solverBody() const { return solverBody_; }
    /// The same, but brought into the world now if it is due, and with its mass up to date.
    b2Body* ReadyForForces();
    int depth() const { return depth_; }
    /// Goes up whenever the game moves it.
    unsigned teleports() const { return teleports_; }
    /// Where the object stood when the solver and the scene last agreed.
    Vec2 position() const { return position_; }
    float angle() const { return angle_; }
    /// Whether its colliders sit on it as they did, however it has turned since: so unless an
    /// ancestor scales or tilts it unevenly. As of the latest step that moved it.
    bool holdsRigidly() const { return holdsRigidly_; }

    /// Whether the world has taken it out of the solving while it rests in a heap: the solver holds
    /// it still, as it does what is static, and for the game it sleeps.
    bool settled() const { return settled_; }
    bool isSleeping() const;
    void WakeUp();
    /// For the world: only a dynamic body that is awake and has no joint. Its touches last.
    void Settle();
    /// Gives it back to the solving, awake, where it lies.
    void Unsettle();

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    /// In radians a second.
    float spin() const;
    void SetSpin(float spin);
    void ApplySettings();

    void Attach(ColliderProxy& collider);
    void Detach(ColliderProxy& collider);

    void Queue();
    void Dequeue();
    void Sync();
    /// Whether it is out of the world, and so to be dropped from the world's list.
    bool Unlist();

    void BeforeStep() { UpdateMass(); }
    /// Whether the next step could move it: it is awake and has a speed, a force since the last
    /// step, a touch, a joint, or weight in a world that has gravity.
    bool MovesInStep(bool gravityPulls) const;
    /// For the world's own putting to sleep: how long it has been awake and near where it was
    /// then, and the last look at it.
    float restingSeconds = 0;
    Vec3 restingPose{};  // x, y and radians.
    std::uint64_t lookedAt = 0;
    void AfterStep();
    /// Whether the latest step has moved it, and there is something to show between steps.
    bool movedInStep() const { return beforeStep_ != afterStep_; }
    void ShowBetweenSteps(float fraction);
    void ShowLatestStep();

private:
    struct LocalPose {
        Vec3 position{};
        float angle = 0;

        static LocalPose Of(const SceneObject& object);
        bool operator==(const LocalPose&) const = default;
    };

    void Enter();
    void Leave();
    /// Teleported by the game, or else carried along by an ancestor's body.
    void FollowObject(bool teleported);
    /// Wakes a body and, if it has been settled, what may have rested on it: with what is settled,
    /// the solver keeps no contacts.
    void Wake();
    void UnsettleWithNeighbours();
    void NoteAgreement();
    void UpdateMass();

    Ref<Body> body_;
    b2Body* solverBody_ = nullptr;
    std::vector<ColliderProxy*> colliders_;
    bool queued_ = false;
    bool listed_ = false;
    bool massStale_ = true;
    bool pushed_ = false;  // By a force or an impulse, since the last step.
    bool settled_ = false;
    std::vector<Contacts::Key> heldPairs_;
    bool holdsRigidly_ = true;
    int depth_ = 0;
    unsigned teleports_ = 0;

    Vec2 position_{};
    float angle_ = 0;
    Vec3 solverPose_{};  // x, y and radians, at the same moment.
    Vec2 velocity_{};    // These two wait here while it is out of the world.
    float spin_ = 0;

    LocalPose beforeStep_, afterStep_;
    std::optional<LocalPose> shown_;
};

}  // namespace detail

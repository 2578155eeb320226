#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/layer_mask.h"
#include "platform/physics/simulation/contacts.h"

class b2Body;
class b2Fixture;
class b2World;

namespace detail {

class BodyProxy;
class ColliderProxy;
class JointProxy;

/// The solver's world, and what keeps it in step with the scene.
///
/// Each component has a proxy that holds its counterpart in the solver. A component that changes
/// only puts its proxy on a list; Sync, before each step and query, makes the solver match. So the
/// order of hooks does not matter, what stands still costs nothing, and the solver is never changed
/// while it runs. Nor is it run where nothing awake could move: then the world only finds what the
/// shapes that the game has moved or changed have come to touch.
///
/// A large group of touching bodies that does not rest as a whole rests in parts: what has lain
/// still in it, with nothing that moves near, is settled, which the solver takes for static and the
/// game for asleep, until something reaches it.
class World {
public:
    static World& Get();

    World();
    ~World();

    b2World& solver() { return *solver_; }
    /// What joints to the world hold on to.
    b2Body& ground() { return *ground_; }
    Contacts& contacts() { return contacts_; }

    void Queue(BodyProxy& body);
    void Queue(ColliderProxy& collider);
    void Add(std::shared_ptr<BodyProxy> body);
    void Add(std::shared_ptr<JointProxy> joint) { joints_.push_back(std::move(joint)); }
    /// A body has come, gone or moved in the hierarchy.
    void BodiesRearranged() { bodiesInOrder_ = false; }
    /// Something has been changed in the solver that its next step has to look at, such as a
    /// body's type or a joint.
    void SolverChanged() { solverChanged_ = true; }

    void Sync();
    void Step();
    std::uint64_t solvedSteps() const { return solvedSteps_; }
    void BeginInterpolation(float stepFraction);
    void EndInterpolation();

    bool LayersMeet(int a, int b) const { return !ignoredLayers_[a].Has(b); }
    /// Whether a collider on that layer, which ignores those, could touch anything.
    bool MeetsAnything(int layer, LayerMask ignored) const {
        return (ignoredLayers_[layer] | ignored) != LayerMask::All();
    }
    void IgnoreLayers(LayerMask these, LayerMask those, bool ignore);

    /// Visits the fixtures that may reach into an area, in no particular order.
    void ForFixturesNear(const Rect& area, const std::function<void(b2Fixture&)>& visit);

    /// Wakes a body of the solver's, also one that has been settled.
    void Wake(b2Body& body);
    /// Gives back to the solving what has been settled there, and could have rested on something
    /// that the game moves or takes away.
    void WakeSettledNear(const Rect& area);
    /// For the bodies that settle and wake.
    void CountSettled(int change);
    bool anySettled() const { return settled_ > 0; }

private:
    class Callbacks;

    void SyncChanged();
    /// Moves objects to where the solver has them. What their hooks queue meanwhile is only made
    /// ready to hear of the next move, unless it is a collider that a turn may have reshaped, as
    /// its body sees it.
    void TakeSolverPoses();
    void PutBodiesInOrder();
    /// What is shown between steps, and put back after: what the latest step moved, or else all.
    const std::vector<std::shared_ptr<BodyProxy>>& Interpolated() const {
        return movedInStep_ ? *movedInStep_ : bodies_;
    }
    /// Puts to sleep the groups of touching or joined bodies that have all been slow for a while,
    /// and settles the bodies that rest in a large group that does not.
    void SettleRestingGroups();
    /// Whether it moves, or has not rested long enough to settle what it touches.
    bool IsMoving(const b2Body& body) const;
    bool CanSettle(const b2Body& body) const;
    /// For the solver, while it runs: what something that moves has come near, or what it has left.
    void NoteApproach(b2Body& one, b2Body& other);
    void NoteParting(b2Body& one, b2Body& other);
    /// What is settled and a body that moves touches, or, if it is kinematic, is about to reach.
    void FindReached(const b2Body& body);
    /// What is settled within a margin of an area.
    void FindSettledNear(const Rect& area, std::vector<BodyProxy*>& found);
    /// Gives back to the solving what something that moves has come near or touches, and what has
    /// lost a touch with something that moves or is gone.
    void WakeReached();

    std::unique_ptr<Callbacks> callbacks_;
    std::unique_ptr<b2World> solver_;
    b2Body* ground_;
    Contacts contacts_;
    std::array<LayerMask, 32> ignoredLayers_{};

    std::vector<std::shared_ptr<BodyProxy>> changedBodies_;
    std::vector<std::shared_ptr<ColliderProxy>> changedColliders_;
    bool moving_ = false;
    std::vector<BodyProxy*> movedBodies_;
    std::vector<ColliderProxy*> movedColliders_;
    std::vector<std::shared_ptr<BodyProxy>> bodies_;  // Ancestors first.
    bool bodiesInOrder_ = true;
    /// Those that the latest step has moved, in their order, unless that is not known: only they
    /// have anything to show between steps, where a heap asleep may be large. Any body that comes,
    /// goes or moves in the hierarchy before they are shown makes it unknown.
    std::optional<std::vector<std::shared_ptr<BodyProxy>>> movedInStep_;
    bool posesNested_ = false;
    std::vector<std::shared_ptr<JointProxy>> joints_;
    std::optional<float> interpolation_;
    std::uint64_t settlings_ = 0;
    std::uint64_t solvedSteps_ = 0;
    int stepsUnlooked_ = 0;
    int settled_ = 0;
    /// Settling and waking drop contacts: they are found anew before the solver's next step.
    bool contactsStale_ = false;
    std::vector<std::shared_ptr<BodyProxy>> approached_;
    std::vector<std::pair<std::shared_ptr<BodyProxy>, std::shared_ptr<BodyProxy>>> partings_;
    std::vector<BodyProxy*> reached_;
    /// Since the solver's last step.
    bool solverChanged_ = true;
};

}  // namespace detail

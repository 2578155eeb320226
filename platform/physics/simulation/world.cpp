#include "platform/physics/simulation/world.h"

#include <algorithm>
#include <utility>

#include <box2d/box2d.h>

#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/physics/simulation/body_proxy.h"
#include "platform/physics/simulation/collider_proxy.h"
#include "platform/physics/simulation/convert.h"
#include "platform/physics/simulation/held_contacts.h"
#include "platform/physics/simulation/joint_proxy.h"
#include "platform/scene/transform.h"

namespace detail {
namespace {

constexpr float earthGravity = -9.81f;
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
/// The solver puts a group of touching bodies to sleep once all of them have been slower than a
/// hundredth of a unit a second for half a second, which a heap of letters never is: it creeps, and
/// a letter wedged in it trembles, a little faster than that, for ever. A group that has all stayed
/// within these of where it was for this long is put to sleep here.
constexpr float restingDrift = 0.05f;
constexpr float restingTurn = 0.1f;  // Radians.
constexpr float restingSeconds = 1;
/// A body in a large group that does not rest settles sooner, once it has stayed as long as the
/// solver's own sleeping asks: what comes near it wakes it again.
constexpr float settlingSeconds = 0.5f;
/// Faster than this, a body is not resting, wherever it is.
constexpr float restingSpeed = 0.5f;
constexpr int stepsBetweenLooks = 10;
/// A group of touching bodies as large as this, which does not rest as a whole, settles in parts:
/// a heap of letters creeps, or rolls at its foot, for a long time after most of it lies still.
constexpr std::size_t heapSize = 10;
/// How much nearer than the boxes of their shapes something has to come to wake what is settled.
constexpr float wakingMargin = 0.1f;

Static<World> world;

}  // namespace

/// What the solver asks and tells while it runs. None of it reaches the game.
class World::Callbacks final : public b2ContactFilter,
                               public b2ContactListener,
                               public b2DestructionListener {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // The solver keeps no contacts for triggers: it only tells of those that come near.
        if (a->IsSensor() || b->IsSensor()) {
            world->contacts().NoteNear(*a, *b);
            return false;
        }
        if (!ColliderProxy::Of(*a).Meets(ColliderProxy::Of(*b))) return false;
        world->NoteApproach(*a->GetBody(), *b->GetBody());
        return true;
    }

    void BeginContact(b2Contact* contact) override { world->contacts().NoteImpact(*contact); }
    void EndContact(b2Contact* contact) override {
        world->contacts().NoteParting(*contact);
        world->NoteParting(*contact->GetFixtureA()->GetBody(), *contact->GetFixtureB()->GetBody());
    }
    void PostSolve(b2Contact* contact, const b2ContactImpulse*) override { held.Note(*contact); }

    void SayGoodbye(b2Joint* joint) override { JointProxy::Of(*joint).OnJointLost(); }
    void SayGoodbye(b2Fixture*) override {}

    HeldContacts held;
};

World& World::Get() {
    return *world;
}

World::World()
    : callbacks_(std::make_unique<Callbacks>()),
      solver_(std::make_unique<b2World>(b2Vec2(0, earthGravity))) {
    solver_->SetContactFilter(callbacks_.get());
    solver_->SetContactListener(callbacks_.get());
    solver_->SetDestructionListener(callbacks_.get());
    const b2BodyDef fixed;
    ground_ = solver_->CreateBody(&fixed);
}

World::~World() = default;

void World::Queue(BodyProxy& body) {
    if (moving_) return movedBodies_.push_back(&body);
    changedBodies_.push_back(body.shared_from_this());
}

void World::Queue(ColliderProxy& collider) {
    if (moving_) return movedColliders_.push_back(&collider);
    changedColliders_.push_back(collider.shared_from_this());
}

void World::Add(std::shared_ptr<BodyProxy> body) {
    bodies_.push_back(std::move(body));
    BodiesRearranged();
}

void World::Sync() {
    if (changedBodies_.empty() && changedColliders_.empty()) return;

    const std::optional<float> interpolation = interpolation_;
    EndInterpolation();
    SyncChanged();
    if (interpolation) BeginInterpolation(*interpolation);
}

void World::SyncChanged() {
    if (!changedBodies_.empty() || !changedColliders_.empty()) SolverChanged();
    // Bodies go first: one that comes or goes queues the colliders that this concerns.
    const auto bodies = std::exchange(changedBodies_, {});
    for (const auto& body : bodies) body->Sync();
    for (const auto& collider : std::exchange(changedColliders_, {})) collider->Sync();
}

void World::PutBodiesInOrder() {
    if (std::exchange(bodiesInOrder_, true)) return;
    std::erase_if(bodies_, [](const auto& body) { return body->Unlist(); });
    std::ranges::sort(
        bodies_, {}, [](const auto& body) { return std::pair(body->depth(), body->body()->id()); });
}

void World::Step() {
    const std::optional<float> interpolation = interpolation_;
    EndInterpolation();
    SyncChanged();
    PutBodiesInOrder();
    WakeReached();
    bool anyAwake = false, anyMoves = false;
    const bool gravityPulls = solver_->GetGravity().LengthSquared() > 0;
    for (const auto& body : bodies_) {
        body->BeforeStep();
        const b2Body* solverBody = body->solverBody();
        anyAwake |= solverBody && solverBody->IsAwake() && solverBody->GetType() != b2_staticBody;
        anyMoves = anyMoves || body->MovesInStep(gravityPulls);
    }
    std::erase_if(joints_, [](const auto& joint) { return !joint->Sync(); });

    // The solver is run only where something could move. Its step visits every body and contact,
    // asleep or not, and so would cost as much as a sleeping heap of letters is large, while a
    // world in which all that is awake stands where the game has put it, touching nothing, such as
    // letters carried round a path, need only find what that has come to touch. Where nothing is
    // awake, a body or collider that has been changed or moved need only be found by what wakes.
    // The solver's own step finds the contacts of new fixtures itself, but those of a body that has
    // been settled or woken only after it has solved them.
    const bool changed = std::exchange(solverChanged_, false);
    auto& contacts = const_cast<b2ContactManager&>(solver_->GetContactManager());
    if (std::exchange(contactsStale_, false)) contacts.FindNewContacts();
    if (anyMoves) {
        callbacks_->held.Begin(*solver_);
        solver_->Step(Time::fixedDeltaTime, velocityIterations, positionIterations);
        callbacks_->held.Release();
        ++solvedSteps_;
        SettleRestingGroups();
    } else if (changed || anyAwake) {
        contacts.FindNewContacts();
        if (anyAwake) {
            contacts.Collide();
            // What stands still falls asleep all the same.
            SettleRestingGroups();
        }
    }

    TakeSolverPoses();
    contacts_.Report();
    if (interpolation) BeginInterpolation(*interpolation);
}

void World::SettleRestingGroups() {
    bool anyResting = false;
    for (const auto& proxy : bodies_) {
        const b2Body* body = proxy->solverBody();
        if (!body || body->GetType() == b2_staticBody) continue;
        // One that is woken has to rest anew.
        if (!body->IsAwake()) {
            proxy->restingSeconds = 0;
            continue;
        }
        const Vec3 pose{FromSolver(body->GetPosition()), body->GetAngle()};
        const b2Vec2 velocity = body->GetLinearVelocity();
        // What the game moves at a speed of its own rests only when it stands.
        const bool driven = body->GetType() == b2_kinematicBody &&
                            (b2Dot(velocity, velocity) > 0 || body->GetAngularVelocity() != 0);
        const bool stays = body->IsSleepingAllowed() && !driven &&
                           glm::distance(Vec2(pose), Vec2(proxy->restingPose)) <= restingDrift &&
                           glm::abs(pose.z - proxy->restingPose.z) <= restingTurn &&
                           b2Dot(velocity, velocity) <= restingSpeed * restingSpeed;
        if (!stays || proxy->restingSeconds == 0) proxy->restingPose = pose;
        proxy->restingSeconds = stays ? proxy->restingSeconds + Time::fixedDeltaTime : 0;
        anyResting |= proxy->restingSeconds >= settlingSeconds;
        if (settled_ > 0 && IsMoving(*body)) FindReached(*body);
    }
    WakeReached();
    // Groups are looked for only now and then: a large one that never rests would cost as much as
    // the solver's own at every step.
    if (!anyResting || ++stepsUnlooked_ < stepsBetweenLooks) return;
    stepsUnlooked_ = 0;

    // As the solver's own groups: through bodies that touch or are joined, but not static ones.
    const std::uint64_t look = ++settlings_;
    std::vector<b2Body*> group, stack;
    for (const auto& seed : bodies_) {
        if (seed->lookedAt == look || seed->restingSeconds < settlingSeconds) continue;
        b2Body* seedBody = seed->solverBody();
        if (!seedBody || !seedBody->IsAwake() || seedBody->GetType() == b2_staticBody) continue;
        seed->lookedAt = look;
        group.clear();
        stack = {seedBody};
        bool resting = true;
        const auto reach = [&](b2Body* other) {
            BodyProxy* proxy = BodyProxy::Of(*other);
            if (other->GetType() == b2_staticBody || (proxy && proxy->lookedAt == look)) return;
            if (!proxy) {
                resting = false;  // Not a body of the game's, which the game cannot watch.
                return;
            }
            proxy->lookedAt = look;
            stack.push_back(other);
        };
        while (!stack.empty()) {
            b2Body* body = stack.back();
            stack.pop_back();
            group.push_back(body);
            if (body->IsAwake() && BodyProxy::Of(*body)->restingSeconds < restingSeconds) {
                resting = false;
            }
            for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
                if (edge->contact->IsTouching() && edge->contact->IsEnabled()) reach(edge->other);
            }
            for (b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next) {
                reach(edge->other);
            }
        }
        if (!resting) {
            if (group.size() < heapSize) continue;
            // What is settled holds what rests on it as the ground does, and wakes when something
            // that moves comes near it or leaves it, or the game moves what it rests on.
            std::vector<BodyProxy*> settling;
            for (b2Body* body : group) {
                if (CanSettle(*body)) settling.push_back(BodyProxy::Of(*body));
            }
            for (BodyProxy* body : settling) body->Settle();
            continue;
        }
        for (b2Body* body : group) body->SetAwake(false);
    }
}

bool World::IsMoving(const b2Body& body) const {
    if (body.GetType() == b2_staticBody) return false;
    if (body.GetType() == b2_kinematicBody) {
        return body.GetLinearVelocity().LengthSquared() > 0 || body.GetAngularVelocity() != 0;
    }
    const BodyProxy* proxy = BodyProxy::Of(const_cast<b2Body&>(body));
    return body.IsAwake() && (!proxy || proxy->restingSeconds < settlingSeconds);
}

bool World::CanSettle(const b2Body& body) const {
    const BodyProxy* proxy = BodyProxy::Of(const_cast<b2Body&>(body));
    if (!proxy || body.GetType() != b2_dynamicBody || !body.IsAwake() ||
        !body.IsSleepingAllowed() || body.GetJointList() || proxy->restingSeconds < settlingSeconds)
        return false;
    // Nothing that moves may be near: it would wake it at once. Nor may it touch anything
    // kinematic, with which the solver keeps no contact of what it holds still.
    for (const b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        if (IsMoving(*edge->other)) return false;
        if (edge->other->GetType() == b2_kinematicBody && edge->contact->IsTouching()) return false;
    }
    return true;
}

void World::FindReached(const b2Body& body) {
    if (body.GetType() == b2_dynamicBody) {
        for (const b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
            BodyProxy* other = BodyProxy::Of(*edge->other);
            if (other && other->settled() && edge->contact->IsTouching()) reached_.push_back(other);
        }
        return;
    }
    // A kinematic body passes through what is settled: it has to be woken before it is reached.
    const float speed = body.GetLinearVelocity().Length();
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        const Rect box = BoundsOf(*fixture);
        const float turning = glm::abs(body.GetAngularVelocity()) *
                              glm::distance(box.max, FromSolver(body.GetPosition()));
        const Vec2 reach((speed + turning) * Time::fixedDeltaTime);
        FindSettledNear({box.min - reach, box.max + reach}, reached_);
    }
}

void World::FindSettledNear(const Rect& area, std::vector<BodyProxy*>& found) {
    const Vec2 margin(wakingMargin);
    ForFixturesNear({area.min - margin, area.max + margin}, [&](b2Fixture& near) {
        BodyProxy* body = BodyProxy::Of(*near.GetBody());
        if (body && body->settled()) found.push_back(body);
    });
}

void World::NoteApproach(b2Body& one, b2Body& other) {
    if (settled_ == 0) return;
    for (auto [a, b] : {std::pair(&one, &other), std::pair(&other, &one)}) {
        BodyProxy* proxy = BodyProxy::Of(*a);
        if (proxy && proxy->settled() && IsMoving(*b))
            approached_.push_back(proxy->shared_from_this());
    }
}

void World::NoteParting(b2Body& one, b2Body& other) {
    if (settled_ == 0) return;
    for (auto [a, b] : {std::pair(&one, &other), std::pair(&other, &one)}) {
        BodyProxy* proxy = BodyProxy::Of(*a);
        BodyProxy* partner = BodyProxy::Of(*b);
        if (proxy && partner && proxy->settled()) {
            partings_.emplace_back(proxy->shared_from_this(), partner->shared_from_this());
        }
    }
}

void World::WakeReached() {
    for (const auto& body : std::exchange(approached_, {})) body->Unsettle();
    // One that has lost a touch with what is gone, or moves away.
    for (const auto& [settled, other] : std::exchange(partings_, {})) {
        const b2Body* body = other->solverBody();
        if (!body || IsMoving(*body)) settled->Unsettle();
    }
    for (BodyProxy* body : std::exchange(reached_, {})) body->Unsettle();
}

void World::Wake(b2Body& body) {
    if (BodyProxy* proxy = BodyProxy::Of(body)) proxy->Unsettle();
    body.SetAwake(true);
}

void World::WakeSettledNear(const Rect& area) {
    if (settled_ == 0) return;
    std::vector<BodyProxy*> found;
    FindSettledNear(area, found);
    for (BodyProxy* body : found) body->Unsettle();
}

void World::CountSettled(int change) {
    settled_ += change;
    contactsStale_ = true;
    SolverChanged();
}

void World::BeginInterpolation(float stepFraction) {
    EndInterpolation();
    SyncChanged();
    if (!bodiesInOrder_) movedInStep_.reset();
    PutBodiesInOrder();
    interpolation_ = stepFraction;

    // What is still queued now is waiting for its hooks. What is moved below has not really moved.
    const Transform::Unheard unheard;
    for (const auto& body : Interpolated()) body->ShowBetweenSteps(stepFraction);
}

void World::EndInterpolation() {
    if (!std::exchange(interpolation_, std::nullopt)) return;
    // Back to where the solver has them.
    const Transform::Unheard unheard;
    for (const auto& body : Interpolated()) body->ShowLatestStep();
}

void World::TakeSolverPoses() {
    const bool nested = std::exchange(moving_, true);
    // A step that a hook makes meanwhile moves what may have been looked at already.
    movedInStep_.reset();
    posesNested_ |= nested;
    std::vector<std::shared_ptr<BodyProxy>> moved;
    try {
        for (const auto& body : bodies_) {
            body->AfterStep();
            if (body->movedInStep()) moved.push_back(body);
        }
    } catch (...) {
        // What was moved by then is synced as usual.
        moving_ = nested;
        for (BodyProxy* body : std::exchange(movedBodies_, {})) Queue(*body);
        for (ColliderProxy* collider : std::exchange(movedColliders_, {})) Queue(*collider);
        throw;
    }
    moving_ = nested;
    if (nested) return;
    if (!std::exchange(posesNested_, false)) movedInStep_ = std::move(moved);

    // Each body agrees with its object now, and so do the colliders that it holds rigidly.
    for (BodyProxy* body : movedBodies_) body->Dequeue();
    for (ColliderProxy* collider : movedColliders_) {
        const BodyProxy* body = collider->body();
        if (collider->isOutdated() || (body && !body->holdsRigidly())) {
            Queue(*collider);
        } else {
            collider->Dequeue();
        }
    }
    movedBodies_.clear();
    movedColliders_.clear();
}

void World::IgnoreLayers(LayerMask these, LayerMask those, bool ignore) {
    const auto before = ignoredLayers_;
    for (std::size_t layer = 0; layer < ignoredLayers_.size(); ++layer) {
        const LayerMask others =
            (these.Has(layer) ? those : LayerMask{}) | (those.Has(layer) ? these : LayerMask{});
        ignoredLayers_[layer] = ignore ? before[layer] | others : before[layer] & ~others;
    }
    if (ignoredLayers_ == before) return;

    for (b2Body* body = solver_->GetBodyList(); body; body = body->GetNext()) {
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            ColliderProxy& collider = ColliderProxy::Of(*fixture);
            if (these.Has(collider.layer())) collider.QueueRebuild();
        }
    }
}

void World::ForFixturesNear(const Rect& area, const std::function<void(b2Fixture&)>& visit) {
    struct Visitor final : b2QueryCallback {
        explicit Visitor(const std::function<void(b2Fixture&)>& visit) : visit(visit) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(*fixture);
            return true;
        }
        const std::function<void(b2Fixture&)>& visit;
    } visitor(visit);
    solver_->QueryAABB(&visitor, {ToSolver{area.min}, ToSolver{area.max}});
}

}  // namespace detail

#include "platform/physics/simulation/body_proxy.h"

#include <optional>
#include <utility>

#include <box2d/box2d.h>

#include "platform/physics/simulation/collider_proxy.h"
#include "platform/physics/simulation/convert.h"
#include "platform/physics/simulation/planar_pose.h"
#include "platform/physics/simulation/world.h"

namespace detail {
namespace {

/// Keeps a body's inertia from vanishing, also in the rounding of a far-off centre of mass.
constexpr float leastGyration = 1e-4f;
/// Slower than this, in units or radians a second, a body would not move in a step by the width of
/// a hair: what the solver's damping leaves of a speed never comes to nothing.
constexpr float stillSpeed = 1e-3f;

b2BodyType SolverType(BodyType type) {
    if (type == BodyType::Dynamic) return b2_dynamicBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

Vec3 PoseOf(const b2Body& body) {
    return {FromSolver(body.GetPosition()), body.GetAngle()};
}

}  // namespace

BodyProxy::LocalPose BodyProxy::LocalPose::Of(const SceneObject& object) {
    return {object.localPosition(), object.localAngle()};
}

std::shared_ptr<BodyProxy> BodyProxy::For(Body& body) {
    auto proxy = std::make_shared<BodyProxy>(body);
    proxy->Queue();
    return proxy;
}

BodyProxy* BodyProxy::Of(b2Body& body) {
    return reinterpret_cast<BodyProxy*>(body.GetUserData().pointer);
}

BodyProxy* BodyProxy::Above(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->parent().Get()) {
        const Ref<Body> body = at->Get<Body>();
        if (body && body->isEnabled()) return body->proxy_.get();
    }
    return nullptr;
}

b2Body* BodyProxy::ReadyForForces() {
    if (!solverBody_ || massStale_) World::Get().Sync();
    Unsettle();
    if (solverBody_) UpdateMass();
    pushed_ = true;
    return solverBody_;
}

bool BodyProxy::MovesInStep(bool gravityPulls) const {
    const b2Body* body = solverBody_;
    if (!body || !body->IsAwake() || body->GetType() == b2_staticBody) return false;
    if (pushed_ || body->GetJointList() ||
        body->GetLinearVelocity().LengthSquared() > stillSpeed * stillSpeed ||
        glm::abs(body->GetAngularVelocity()) > stillSpeed)
        return true;
    if (gravityPulls && body->GetType() == b2_dynamicBody && body->GetGravityScale() != 0)
        return true;
    for (const b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
        if (edge->contact->IsTouching() && edge->contact->IsEnabled()) return true;
    }
    return false;
}

Vec2 BodyProxy::velocity() const {
    return solverBody_ ? FromSolver(solverBody_->GetLinearVelocity()) : velocity_;
}

bool BodyProxy::isSleeping() const {
    return solverBody_ && (settled_ || !solverBody_->IsAwake());
}

void BodyProxy::WakeUp() {
    if (!solverBody_) return;
    Unsettle();
    solverBody_->SetAwake(true);
}

void BodyProxy::Settle() {
    Contacts& contacts = World::Get().contacts();
    for (b2ContactEdge* edge = solverBody_->GetContactList(); edge; edge = edge->next) {
        if (edge->contact->IsTouching()) heldPairs_.push_back(contacts.Hold(*edge->contact));
    }
    solverBody_->SetType(b2_staticBody);
    settled_ = true;
    World::Get().CountSettled(1);
}

void BodyProxy::Unsettle() {
    if (!std::exchange(settled_, false)) return;
    solverBody_->SetType(b2_dynamicBody);
    massStale_ = true;
    if (body_.Get()) UpdateMass();  // Else it is on its way out.
    Contacts& contacts = World::Get().contacts();
    for (const Contacts::Key& pair : std::exchange(heldPairs_, {})) contacts.LetGo(pair);
    World::Get().CountSettled(-1);
}

/// The solver's own waking restarts the count to sleep even of a body that is awake: one whose
/// settings the game sets at every step, or that rides on a body that barely sways, would keep its
/// whole group awake for ever.
void BodyProxy::Wake() {
    UnsettleWithNeighbours();
    if (!solverBody_->IsAwake()) solverBody_->SetAwake(true);
}

void BodyProxy::UnsettleWithNeighbours() {
    if (!settled_) return;
    for (ColliderProxy* collider : colliders_) {
        if (const auto bounds = collider->SolverBounds()) World::Get().WakeSettledNear(*bounds);
    }
    Unsettle();
}

void BodyProxy::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (velocity != Vec2{}) Unsettle();
    if (solverBody_) solverBody_->SetLinearVelocity(ToSolver{velocity});
}

float BodyProxy::spin() const {
    return solverBody_ ? solverBody_->GetAngularVelocity() : spin_;
}

void BodyProxy::SetSpin(float spin) {
    spin_ = spin;
    if (spin != 0) Unsettle();
    if (solverBody_) solverBody_->SetAngularVelocity(spin);
}

void BodyProxy::ApplySettings() {
    if (!solverBody_) return;
    Unsettle();
    const Body::Settings& settings = body_->settings_;
    const b2Vec2 velocity = solverBody_->GetLinearVelocity();

    const bool retyped = solverBody_->GetType() != SolverType(settings.type);
    // The solver drops a retyped body's contacts, and only new fixtures get theirs back in time.
    if (retyped) {
        for (ColliderProxy* collider : colliders_) collider->QueueRebuild();
    }
    massStale_ |= retyped || solverBody_->IsFixedRotation() != settings.rotationFrozen ||
                  solverBody_->GetMass() != settings.mass;

    World::Get().SolverChanged();
    solverBody_->SetType(SolverType(settings.type));
    solverBody_->SetFixedRotation(settings.rotationFrozen);
    solverBody_->SetGravityScale(settings.gravityScale);
    solverBody_->SetLinearDamping(settings.drag);
    solverBody_->SetAngularDamping(settings.angularDrag);
    solverBody_->SetBullet(settings.continuous);
    solverBody_->SetLinearVelocity(velocity);
    Wake();
}

// A shape that nothing can touch, such as one kept only to be picked by a finger, leaves its body
// asleep however often the game reshapes it.
void BodyProxy::Attach(ColliderProxy& collider) {
    colliders_.push_back(&collider);
    massStale_ = true;
    if (collider.meetsAnything()) Wake();
}

void BodyProxy::Detach(ColliderProxy& collider) {
    std::erase(colliders_, &collider);
    massStale_ = true;
    if (collider.meetsAnything()) Wake();
}

void BodyProxy::UpdateMass() {
    if (!std::exchange(massStale_, false)) return;

    // The mass is spread evenly over the solid shapes.
    float area = 0;
    float inertia = 0;
    Vec2 moment{};
    for (b2Fixture* fixture = solverBody_->GetFixtureList(); fixture;
         fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData part;
        fixture->GetShape()->ComputeMass(&part, 1);
        area += part.mass;
        inertia += part.I;
        moment += part.mass * FromSolver(part.center);
    }
    const Vec2 center = area > 0 ? moment / area : Vec2{};
    const float offCenter = glm::dot(center, center);
    const float gyration =
        glm::max(area > 0 ? inertia / area - offCenter : 1, leastGyration * (1 + offCenter));

    const float mass = body_->mass();
    const b2MassData data{mass, ToSolver{center}, mass * (gyration + offCenter)};
    const b2Vec2 velocity = solverBody_->GetLinearVelocity();
    solverBody_->SetMassData(&data);
    solverBody_->SetLinearVelocity(velocity);
}

void BodyProxy::Queue() {
    if (!std::exchange(queued_, true)) World::Get().Queue(*this);
}

void BodyProxy::Dequeue() {
    queued_ = false;
    // An object tells of a move only if its pose has been read since the last one.
    if (const Body* body = body_.Get()) {
        if (const SceneObject* object = body->sceneObject().Get()) object->localToWorld();
    }
}

void BodyProxy::Sync() {
    Dequeue();
    const SceneObject* object = body_ ? body_->sceneObject().Get() : nullptr;
    const bool running = object && body_->isActiveAndEnabled();
    const bool early = object && !running && body_->isEnabled() && IsInPlay(*object);
    if (early) Queue();  // No hook would tell if it went away again.

    if (!(running || early) || IsFlat(*object)) return Leave();

    int depth = 0;
    for (const SceneObject* at = object; at; at = at->parent().Get()) ++depth;
    if (std::exchange(depth_, depth) != depth) World::Get().BodiesRearranged();

    if (solverBody_) {
        FollowObject(true);
    } else {
        Enter();
    }
}

void BodyProxy::Enter() {
    const SceneObject& object = *body_->sceneObject();
    b2BodyDef definition;
    definition.type = SolverType(body_->type());
    definition.position = ToSolver{object.position2D()};
    definition.angle = glm::radians(Math::DeltaAngle(0, PlanarAngle(object)));
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    solverBody_ = World::Get().solver().CreateBody(&definition);
    restingSeconds = 0;
    massStale_ = true;
    SetVelocity(velocity_);
    SetSpin(spin_);
    ApplySettings();
    NoteAgreement();
    beforeStep_ = afterStep_;

    if (!std::exchange(listed_, true)) World::Get().Add(shared_from_this());
    for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) {
        ColliderProxy::Of(*collider).QueueRebuild();
    }
}

void BodyProxy::Leave() {
    if (!solverBody_) return;
    UnsettleWithNeighbours();
    velocity_ = velocity();
    spin_ = spin();
    while (!colliders_.empty()) {
        colliders_.back()->QueueRebuild();
        colliders_.back()->Leave();
    }
    World::Get().solver().DestroyBody(std::exchange(solverBody_, nullptr));
    World::Get().BodiesRearranged();
}

bool BodyProxy::Unlist() {
    listed_ = solverBody_ != nullptr;
    return !listed_;
}

void BodyProxy::FollowObject(bool teleported) {
    const SceneObject& object = *body_->sceneObject();
    const Vec2 position = object.position2D();
    const float angle = PlanarAngle(object);
    if (position == position_ && angle == angle_) return;
    UnsettleWithNeighbours();

    // The solver's angle counts whole turns, and joints rely on that.
    const float turn = glm::radians(Math::DeltaAngle(angle_, angle));
    solverBody_->SetTransform(ToSolver{position}, solverBody_->GetAngle() + turn);
    World::Get().SolverChanged();
    // Where the game has put it, it has to come to rest anew.
    if (teleported) {
        solverBody_->SetAwake(true);
    } else {
        Wake();
    }
    if (position != position_) ++teleports_;
    NoteAgreement();
    for (ColliderProxy* collider : colliders_) collider->OnTeleported();
}

void BodyProxy::NoteAgreement() {
    position_ = body_->sceneObject()->position2D();
    angle_ = PlanarAngle(*body_->sceneObject());
    solverPose_ = PoseOf(*solverBody_);
}

void BodyProxy::AfterStep() {
    pushed_ = false;
    const Vec3 pose = PoseOf(*solverBody_);
    const bool carried = queued_;  // An ancestor's body has just moved its object.
    beforeStep_ = afterStep_;
    if (pose == solverPose_ && !carried) return;

    SceneObject& object = *body_->sceneObject();
    holdsRigidly_ = TurnsRigidly(object);
    // Nothing that could hear of this move needs to: its colliders sit on it as they did.
    std::optional<Transform::Unheard> unheard;
    if (holdsRigidly_ && object.childCount() == 0) unheard.emplace();

    beforeStep_ = LocalPose::Of(object);
    if (body_->type() == BodyType::Dynamic || !carried) {
        object.SetPosition(Vec2(pose));
        if (pose.z != solverPose_.z || carried) SetPlanarAngle(object, glm::degrees(pose.z));
    } else {
        // It rides along, and adds its own movement.
        const Vec3 moved = pose - solverPose_;
        if (moved != Vec3{}) {
            object.Translate({Vec2(moved), 0});
            SetPlanarAngle(object, PlanarAngle(object) + glm::degrees(moved.z));
        }
        angle_ = glm::degrees(pose.z);
        position_ = Vec2(pose);
        FollowObject(false);
    }
    afterStep_ = LocalPose::Of(object);
    NoteAgreement();
    for (ColliderProxy* collider : colliders_) collider->Stir();
}

void BodyProxy::ShowBetweenSteps(float fraction) {
    if (beforeStep_ == afterStep_) return;

    // A position or an angle that the game has set since the step is shown as it is.
    SceneObject& object = *body_->sceneObject();
    const LocalPose now = LocalPose::Of(object);
    if (now.position != afterStep_.position)
        beforeStep_.position = afterStep_.position = now.position;
    if (now.angle != afterStep_.angle) beforeStep_.angle = afterStep_.angle = now.angle;

    object.SetLocalPosition(Math::Lerp(beforeStep_.position, afterStep_.position, fraction));
    if (beforeStep_.angle != afterStep_.angle) {
        object.SetLocalAngle(Math::LerpAngle(beforeStep_.angle, afterStep_.angle, fraction));
    }
    shown_ = LocalPose::Of(object);
}

void BodyProxy::ShowLatestStep() {
    const std::optional<LocalPose> shown = std::exchange(shown_, std::nullopt);
    if (!shown || !body_) return;

    SceneObject& object = *body_->sceneObject();
    const LocalPose now = LocalPose::Of(object);
    if (now.position == shown->position) object.SetLocalPosition(afterStep_.position);
    if (now.angle == shown->angle && now.angle != afterStep_.angle) {
        object.SetLocalAngle(afterStep_.angle);
    }
}

}  // namespace detail

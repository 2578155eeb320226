#include "platform/physics/simulation/joint_proxy.h"

#include <utility>

#include <box2d/box2d.h>

#include "platform/physics/simulation/body_proxy.h"
#include "platform/physics/simulation/world.h"

namespace detail {
namespace {

/// An anchor that has shifted less than this on its body is not worth a new joint.
constexpr float anchorTolerance = 0.002f;

JointProxy::End EndOn(const BodyProxy& body, Vec2 worldAnchor) {
    return {body.solverBody(), Math::Rotated(worldAnchor - body.position(), -body.angle()),
            body.solverBody()->GetMass()};
}

bool IsSame(const JointProxy::End& a, const JointProxy::End& b) {
    return a.body == b.body && a.mass == b.mass &&
           glm::distance(a.anchor, b.anchor) < anchorTolerance;
}

}  // namespace

JointProxy& JointProxy::Of(b2Joint& joint) {
    return *reinterpret_cast<JointProxy*>(joint.GetUserData().pointer);
}

void JointProxy::Enlist() {
    if (!std::exchange(listed_, true)) World::Get().Add(shared_from_this());
}

bool JointProxy::Sync() {
    if (!joint_ || !joint_->isActiveAndEnabled()) {
        Release();
        return listed_ = false;
    }

    Joint& joint = *joint_;
    const bool toWorld = joint.connectedBody() == Ref<Body>();
    BodyProxy* body = BodyProxy::Above(*joint.sceneObject());
    BodyProxy* other = joint.connectedBody() ? &BodyProxy::Of(*joint.connectedBody()) : nullptr;
    if (!body || !body->solverBody() ||
        !(toWorld || (other && other != body && other->solverBody()))) {
        Release();
        return true;
    }
    // What is settled is held still by the solver, whatever joins it.
    body->Unsettle();
    if (other) other->Unsettle();

    // What is pinned to the world where it stands takes its pin along when the game moves it.
    if (std::exchange(teleports_, body->teleports()) != teleports_ && toWorld) {
        joint.connectedAnchor_.Forget();
    }
    joint.connectedAnchor_.value = joint.connectedAnchor();

    const End own = EndOn(*body, joint.worldAnchor());
    const Vec2 far = joint.worldConnectedAnchor();
    const End connected = toWorld ? End{&World::Get().ground(), far} : EndOn(*other, far);
    if (solverJoint_ && !outdated_ && IsSame(own, own_) && IsSame(connected, connected_))
        return true;

    Release();
    own_ = own;
    connected_ = connected;
    outdated_ = false;
    joint.Build(*this);
    return true;
}

float JointProxy::RestAngle(std::optional<float>& kept) const {
    const float now = own_.body->GetAngle() - connected_.body->GetAngle();
    if (!kept) kept = now;
    // A body that has been out of the world has lost count of its whole turns.
    return now + glm::radians(Math::DeltaAngle(glm::degrees(now), glm::degrees(*kept)));
}

b2Joint& JointProxy::Create(b2JointDef& definition) {
    definition.bodyA = connected_.body;
    definition.bodyB = own_.body;
    definition.collideConnected = joint_->collidesConnected();
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    solverJoint_ = World::Get().solver().CreateJoint(&definition);
    World::Get().SolverChanged();
    connected_.body->SetAwake(true);
    own_.body->SetAwake(true);
    return *solverJoint_;
}

void JointProxy::Release() {
    if (!solverJoint_) return;
    // The solver would not notice by itself that two overlapping bodies may collide again.
    if (!solverJoint_->GetCollideConnected()) {
        for (b2Fixture* fixture = own_.body->GetFixtureList(); fixture;
             fixture = fixture->GetNext()) {
            fixture->Refilter();
        }
    }
    World::Get().solver().DestroyJoint(std::exchange(solverJoint_, nullptr));
    World::Get().SolverChanged();
}

}  // namespace detail

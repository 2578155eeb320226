#include "platform/physics/body.h"

#include <box2d/b2_body.h>

#include "platform/physics/simulation/body_proxy.h"
#include "platform/physics/simulation/convert.h"
#include "platform/physics/simulation/planar_pose.h"

using detail::Finite;
using detail::NotNegative;
using detail::ToSolver;

Body::Body(BodyType type) : settings_{type}, proxy_(detail::BodyProxy::For(*this)) {}

Body::Body(const Body& other)
    : Component(other), settings_(other.settings_), proxy_(detail::BodyProxy::For(*this)) {}

template <class T>
void Body::Change(T& setting, T value) {
    if (setting == value) return;
    setting = value;
    proxy_->ApplySettings();
}

void Body::SetType(BodyType type) {
    Change(settings_.type, type);
}
void Body::SetMass(float mass) {
    Change(settings_.mass, glm::max(Finite(mass), minimumMass));
}
void Body::SetGravityScale(float scale) {
    Change(settings_.gravityScale, Finite(scale));
}
void Body::SetDrag(float drag) {
    Change(settings_.drag, NotNegative(drag));
}
void Body::SetAngularDrag(float drag) {
    Change(settings_.angularDrag, NotNegative(drag));
}
void Body::SetContinuous(bool continuous) {
    Change(settings_.continuous, continuous);
}

void Body::SetRotationFrozen(bool frozen) {
    if (frozen) proxy_->SetSpin(0);
    Change(settings_.rotationFrozen, frozen);
}

Vec2 Body::velocity() const {
    return proxy_->velocity();
}
void Body::SetVelocity(Vec2 velocity) {
    proxy_->SetVelocity(Finite(velocity));
}
float Body::angularVelocity() const {
    return glm::degrees(proxy_->spin());
}

void Body::SetAngularVelocity(float degreesPerSecond) {
    const float spin = glm::radians(Finite(degreesPerSecond));
    if (!isRotationFrozen()) proxy_->SetSpin(spin);
}

void Body::Stop() {
    proxy_->SetVelocity({});
    proxy_->SetSpin(0);
}

void Body::AddForce(Vec2 force) {
    Finite(force);
    if (b2Body* body = proxy_->ReadyForForces()) body->ApplyForceToCenter(ToSolver{force}, true);
}

void Body::AddRelativeForce(Vec2 force) {
    AddForce(Math::Rotated(force, detail::PlanarAngle(*sceneObject())));
}

void Body::AddImpulse(Vec2 impulse) {
    Finite(impulse);
    if (b2Body* body = proxy_->ReadyForForces()) {
        body->ApplyLinearImpulseToCenter(ToSolver{impulse}, true);
    }
}

void Body::AddTorque(float torque) {
    Finite(torque);
    if (b2Body* body = proxy_->ReadyForForces()) body->ApplyTorque(torque, true);
}

void Body::AddTorqueImpulse(float impulse) {
    Finite(impulse);
    if (b2Body* body = proxy_->ReadyForForces()) body->ApplyAngularImpulse(impulse, true);
}

bool Body::isSleeping() const {
    return proxy_->isSleeping();
}

void Body::WakeUp() {
    proxy_->WakeUp();
}

void Body::OnEnable() {
    proxy_->Queue();
}

void Body::OnDisable() {
    Stop();
    proxy_->Queue();
}

void Body::OnParentChanged() {
    proxy_->Queue();
}
void Body::OnMoved() {
    proxy_->Queue();
}

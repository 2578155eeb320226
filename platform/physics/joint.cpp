/*
 * Keeps what all joints share: the connected body, the two anchors and whether the bodies collide.
 * Setters store a value and end in Changed, which outdates the proxy. Reconfigure also drops
 * automatic measurements, so that they are taken afresh.
 */
#include "platform/physics/joint.h"

#include "platform/physics/simulation/convert.h"
#include "platform/physics/simulation/joint_proxy.h"

Joint::Joint(Ref<Body> connectedBody, bool autoConfigureConnectedAnchor)
    : connectedBody_(std::move(connectedBody)),
      proxy_(std::make_shared<detail::JointProxy>(*this)) {
    // A given value of zero: the connected object's origin, or the world's without a body.
    if (!autoConfigureConnectedAnchor) connectedAnchor_ = {false, Vec2{}};
}

Joint::Joint(const Joint& other)
    : Component(other),
      connectedBody_(other.connectedBody_),
      anchor_(other.anchor_),
      connectedAnchor_(other.connectedAnchor_),
      collidesConnected_(other.collidesConnected_),
      proxy_(std::make_shared<detail::JointProxy>(*this)) {}

void Joint::SetConnectedBody(Ref<Body> body) {
    if (body == connectedBody_) return;
    connectedBody_ = std::move(body);
    Reconfigure();
}

void Joint::SetAnchor(Vec2 anchor) {
    if (detail::Finite(anchor) == anchor_) return;
    anchor_ = anchor;
    // An automatic connected anchor follows the new anchor; one given by hand survives Forget.
    connectedAnchor_.Forget();
    Changed();
}

Vec2 Joint::connectedAnchor() const {
    if (connectedAnchor_.value) return *connectedAnchor_.value;
    if (!connectedBody_) return worldAnchor();
    const SceneObject& other = *connectedBody_->sceneObject();
    // Takes the other object's z to stay in its plane. With that object unturned at (3, 0), a
    // world anchor of (5, 1) gives (2, 1).
    return other.InverseTransformPoint({worldAnchor(), other.position().z});
}

void Joint::SetConnectedAnchor(Vec2 anchor) {
    Give(connectedAnchor_, detail::Finite(anchor));
}

void Joint::SetAutoConfigureConnectedAnchor(bool on) {
    // The current anchor is worked out before the setting changes, so switching off freezes it.
    SetAutomatic(connectedAnchor_, on, connectedAnchor());
}

Vec2 Joint::worldAnchor() const {
    return sceneObject()->TransformPoint({anchor_, 0});
}

Vec2 Joint::worldConnectedAnchor() const {
    if (!connectedBody_) return connectedAnchor();
    return connectedBody_->sceneObject()->TransformPoint({connectedAnchor(), 0});
}

void Joint::SetCollideConnected(bool collide) {
    Change(collidesConnected_, collide);
}

void Joint::OnEnable() {
    Reconfigure();
    proxy_->Enlist();
}

void Joint::Changed() {
    proxy_->Outdate();
}

void Joint::Reconfigure() {
    connectedAnchor_.Forget();
    ForgetMeasurements();
    Changed();
}

/*
 * Translates each kind of joint into the solver's definition. Build fills a definition from the
 * settings and hands it to the proxy's Create. Values left to be measured are stored on the first
 * Build, so that a later one, after some setting has changed, does not take the bodies' present
 * pose for the intended one. Angles are in degrees in the settings and in radians in the
 * definitions.
 */
#include "platform/physics/joints.h"

#include <box2d/box2d.h>

#include "platform/physics/simulation/convert.h"
#include "platform/physics/simulation/joint_proxy.h"
#include "platform/physics/simulation/planar_pose.h"

using detail::Finite;
using detail::JointProxy;
using detail::NotNegative;
using detail::ToSolver;

namespace {

/// The solver's own "no limit" overflows into NaN when neither body is dynamic.
constexpr float longestSpring = 1e6f;
constexpr float suspensionFrequency = 2;
constexpr float targetFrequency = 5;
constexpr float softDampingRatio = 0.7f;
/// The most that a joint which drives its body may accelerate it.
constexpr float driveAcceleration = 1000;

// Side A is the connected body and side B the joint's own. Axes given in A's space and angles of B
// against A rely on this order.
template <class Definition>
Definition Anchored(const JointProxy& proxy) {
    Definition definition;
    definition.localAnchorA = ToSolver{proxy.connected().anchor};
    definition.localAnchorB = ToSolver{proxy.own().anchor};
    return definition;
}

// Derives stiffness from the bodies' masses, so that a frequency means the same for light and
// heavy ones. At 2 swings a second, a damping ratio of 0.7 and an effective mass of 1, stiffness
// is about 158 and damping about 17.6.
void Soften(auto& definition, const JointProxy& proxy, float frequency, float dampingRatio) {
    b2LinearStiffness(definition.stiffness, definition.damping, frequency, dampingRatio,
                      proxy.connected().body, proxy.own().body);
}

b2DistanceJointDef Rod(const JointProxy& proxy, float length) {
    auto definition = Anchored<b2DistanceJointDef>(proxy);
    // Equal minimum and maximum make it rigid; callers widen the range for a string or a spring.
    definition.length = definition.minLength = definition.maxLength = length;
    return definition;
}

}  // namespace

float SpanningJoint::distance() const {
    return distance_.Or(glm::distance(worldAnchor(), worldConnectedAnchor()));
}

void SpanningJoint::SetDistance(float distance) {
    Give(distance_, NotNegative(distance));
}

void DistanceJoint::Build(JointProxy& proxy) {
    b2DistanceJointDef definition = Rod(proxy, MeasureDistance());
    // Only the upper bound is left: with a distance of 3 the anchors may be anywhere from 0 to 3
    // apart.
    if (maxDistanceOnly_) definition.minLength = 0;
    proxy.Create(definition);
}

void SpringJoint::SetFrequency(float frequency) {
    Change(frequency_, NotNegative(frequency));
}
void SpringJoint::SetDampingRatio(float ratio) {
    Change(dampingRatio_, NotNegative(ratio));
}

void SpringJoint::Build(JointProxy& proxy) {
    b2DistanceJointDef definition = Rod(proxy, MeasureDistance());
    // At a frequency of 0 the rod stays as it is, rigid.
    if (frequency_ > 0) {
        definition.minLength = 0;
        definition.maxLength = longestSpring;
        Soften(definition, proxy, frequency_, dampingRatio_);
        // The solver makes no spring shorter than its slop, and takes one whose anchors meet for
        // a joint that it never gets right, so that nothing joined to it ever falls asleep. So a
        // shorter spring pulls at a point that far beside the body's anchor.
        if (definition.length < b2_linearSlop) {
            // With a slop of 0.005, a spring of length 0.001 is held 0.005 along the body's local
            // x axis and gets that length.
            definition.localAnchorB += b2Vec2(b2_linearSlop, 0);
            definition.length = b2_linearSlop;
        }
    }
    proxy.Create(definition);
}

void HingeJoint::SetLimits(std::optional<Limits> limits) {
    // Finite throws on NaN, which would otherwise slip through the comparison. Equal limits are
    // allowed, and no limits skip the check.
    if (limits && Finite(limits->lower) > Finite(limits->upper)) {
        throw ArgumentError("A hinge's lower limit is above its upper one");
    }
    Change(limits_, limits);
}

void HingeJoint::Build(JointProxy& proxy) {
    auto definition = Anchored<b2RevoluteJointDef>(proxy);
    // The limits count from this angle, so it must be the resting one and not the present one.
    definition.referenceAngle = proxy.RestAngle(restAngle_);
    if (limits_) {
        definition.enableLimit = true;
        definition.lowerAngle = glm::radians(limits_->lower);
        definition.upperAngle = glm::radians(limits_->upper);
    }
    proxy.Create(definition);
}

void FixedJoint::Build(JointProxy& proxy) {
    auto definition = Anchored<b2WeldJointDef>(proxy);
    definition.referenceAngle = proxy.RestAngle(restAngle_);
    proxy.Create(definition);
}

FrictionJoint::FrictionJoint(Ref<Body> connectedBody, float maxForce, float maxTorque)
    : Joint(std::move(connectedBody), true),
      maxForce_(NotNegative(maxForce)),
      maxTorque_(NotNegative(maxTorque)) {}

void FrictionJoint::Build(JointProxy& proxy) {
    auto definition = Anchored<b2FrictionJointDef>(proxy);
    definition.maxForce = maxForce_;
    definition.maxTorque = maxTorque_;
    proxy.Create(definition);
}

void WheelJoint::Build(JointProxy& proxy) {
    auto definition = Anchored<b2WheelJointDef>(proxy);
    // The axis belongs to side A, so the suspension tilts with the connected body.
    definition.localAxisA.Set(0, 1);
    Soften(definition, proxy, suspensionFrequency, softDampingRatio);
    proxy.Create(definition);
}

float SliderJoint::angle() const {
    const Vec2 line = worldAnchor() - worldConnectedAnchor();
    // Anchors that nearly meet give no usable direction, so the line falls back to the connected
    // body's x axis. An automatic connected anchor starts out that way.
    if (glm::length(line) < b2_linearSlop) return angle_.Or(0);
    const float base = connectedBody() ? detail::PlanarAngle(*connectedBody()->sceneObject()) : 0;
    // Taken relative to the connected body: a line at 90 degrees in the world is at 60 for a body
    // turned by 30.
    return angle_.Or(Math::AngleOf(line) - base);
}

void SliderJoint::SetAngle(float degrees) {
    Give(angle_, Finite(degrees));
}

void SliderJoint::ForgetMeasurements() {
    angle_.Forget();
    restAngle_.reset();
}

void SliderJoint::Build(JointProxy& proxy) {
    // Stored before use. Measured again after the body has slid, the line could point elsewhere.
    angle_.value = angle();
    auto definition = Anchored<b2PrismaticJointDef>(proxy);
    definition.localAxisA = ToSolver{Math::Rotated({1, 0}, *angle_.value)};
    definition.referenceAngle = proxy.RestAngle(restAngle_);
    proxy.Create(definition);
}

void RelativeJoint::Build(JointProxy& proxy) {
    b2MotorJointDef definition;
    definition.angularOffset = proxy.RestAngle(restAngle_);
    // The solver wants the offset between the bodies' origins, not their anchors, so the turned
    // own anchor is taken off. With anchors (2, 0) connected and (1, 0) own, and a quarter turn,
    // the arm is (0, 1) and the offset (2, -1).
    const Vec2 arm = Math::Rotated(proxy.own().anchor, glm::degrees(definition.angularOffset));
    definition.linearOffset = ToSolver{proxy.connected().anchor - arm};
    definition.maxForce = definition.maxTorque = driveAcceleration * proxy.own().mass;
    proxy.Create(definition);
}

void TargetJoint::Build(JointProxy& proxy) {
    // Without mass the force limit below would be 0, so no joint is made.
    if (proxy.own().mass == 0) return;
    // The solver takes the first target for the point that it holds the body by.
    b2MouseJointDef definition;
    definition.target = ToSolver{worldAnchor()};
    definition.maxForce = driveAcceleration * proxy.own().mass;
    Soften(definition, proxy, targetFrequency, softDampingRatio);
    // Moved only after creation: the body is already held by its anchor, and the pull now goes
    // from there to the target.
    static_cast<b2MouseJoint&>(proxy.Create(definition))
        .SetTarget(ToSolver{worldConnectedAnchor()});
}

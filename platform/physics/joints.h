#pragma once

#include <optional>

#include "platform/physics/joint.h"

/// What a rod and a spring share: a distance between the anchors.
class SpanningJoint : public Joint {
public:
    /// In world units.
    float distance() const;
    void SetDistance(float distance);
    bool autoConfiguresDistance() const { return distance_.automatic; }
    void SetAutoConfigureDistance(bool on) { SetAutomatic(distance_, on, distance()); }

protected:
    explicit SpanningJoint(Ref<Body> connectedBody) : Joint(std::move(connectedBody), false) {}

    float MeasureDistance() { return *(distance_.value = distance()); }

private:
    void ForgetMeasurements() override { distance_.Forget(); }

    Configured<float> distance_;
};

/// Keeps the anchors at a distance, like a rod, or within it, like a string.
class DistanceJoint final : public SpanningJoint {
public:
    explicit DistanceJoint(Ref<Body> connectedBody = {})
        : SpanningJoint(std::move(connectedBody)) {}

    bool isMaxDistanceOnly() const { return maxDistanceOnly_; }
    void SetMaxDistanceOnly(bool on) { Change(maxDistanceOnly_, on); }

private:
    void Build(detail::JointProxy& proxy) override;

    bool maxDistanceOnly_ = false;
};

/// Pulls and pushes the anchors towards a distance.
class SpringJoint final : public SpanningJoint {
public:
    explicit SpringJoint(Ref<Body> connectedBody = {}) : SpanningJoint(std::move(connectedBody)) {}

    /// Swings a second, whatever the masses. 0 is rigid.
    float frequency() const { return frequency_; }
    void SetFrequency(float frequency);
    /// From 0, swinging on, to 1, settling without a swing.
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);

private:
    void Build(detail::JointProxy& proxy) override;

    float frequency_ = 1;
    float dampingRatio_ = 0;
};

/// Pins the anchors together and lets the body turn about them.
class HingeJoint final : public Joint {
public:
    /// Degrees that the body may turn, anticlockwise, from how it stood when the joint first held.
    struct Limits {
        float lower = 0, upper = 0;
        bool operator==(const Limits&) const = default;
    };

    explicit HingeJoint(Ref<Body> connectedBody = {}) : Joint(std::move(connectedBody), true) {}

    const std::optional<Limits>& limits() const { return limits_; }
    void SetLimits(std::optional<Limits> limits);

private:
    void Build(detail::JointProxy& proxy) override;

    std::optional<Limits> limits_;
    std::optional<float> restAngle_;
};

/// Pins the anchors together and keeps the angle between the bodies.
class FixedJoint final : public Joint {
public:
    explicit FixedJoint(Ref<Body> connectedBody = {}) : Joint(std::move(connectedBody), true) {}

private:
    void Build(detail::JointProxy& proxy) override;
    void ForgetMeasurements() override { restAngle_.reset(); }

    std::optional<float> restAngle_;
};

/// Brakes the bodies' movement against each other, with at most this force and torque.
class FrictionJoint final : public Joint {
public:
    explicit FrictionJoint(Ref<Body> connectedBody = {}, float maxForce = 1, float maxTorque = 1);

private:
    void Build(detail::JointProxy& proxy) override;

    float maxForce_;
    float maxTorque_;
};

/// Lets the body spin, sprung along the connected body's up axis.
class WheelJoint final : public Joint {
public:
    explicit WheelJoint(Ref<Body> connectedBody = {}) : Joint(std::move(connectedBody), true) {}

private:
    void Build(detail::JointProxy& proxy) override;
};

/// Lets the body slide along a line through the connected anchor, without turning.
class SliderJoint final : public Joint {
public:
    explicit SliderJoint(Ref<Body> connectedBody = {}) : Joint(std::move(connectedBody), true) {}

    /// The line's direction, as the connected body sees it. Measured, it runs through both anchors.
    float angle() const;
    void SetAngle(float degrees);
    bool autoConfiguresAngle() const { return angle_.automatic; }
    void SetAutoConfigureAngle(bool on) { SetAutomatic(angle_, on, angle()); }

private:
    void Build(detail::JointProxy& proxy) override;
    void ForgetMeasurements() override;

    Configured<float> angle_;
    std::optional<float> restAngle_;
};

/// Drives the body to an offset from the connected one. The offset is the connected anchor.
class RelativeJoint final : public Joint {
public:
    explicit RelativeJoint(Ref<Body> connectedBody = {}) : Joint(std::move(connectedBody), true) {}

    bool autoConfiguresOffset() const { return autoConfiguresConnectedAnchor(); }
    void SetAutoConfigureOffset(bool on) { SetAutoConfigureConnectedAnchor(on); }

private:
    void Build(detail::JointProxy& proxy) override;
    void ForgetMeasurements() override { restAngle_.reset(); }

    std::optional<float> restAngle_;
};

/// Draws the anchor softly to a world point.
class TargetJoint final : public Joint {
public:
    TargetJoint() : Joint({}, true) {}

    Vec2 target() const { return connectedAnchor(); }
    void SetTarget(Vec2 target) { SetConnectedAnchor(target); }
    bool autoConfiguresTarget() const { return autoConfiguresConnectedAnchor(); }
    void SetAutoConfigureTarget(bool on) { SetAutoConfigureConnectedAnchor(on); }

private:
    void Build(detail::JointProxy& proxy) override;
};

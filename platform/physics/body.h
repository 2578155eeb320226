#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace detail {
class BodyProxy;
}

enum class BodyType {
    Dynamic,    ///< Moved by gravity, forces, joints and collisions.
    Kinematic,  ///< Moved only by its velocity, and carried along by its parent.
    Static,     ///< Not moved by the simulation at all.
};

/// Makes its object a rigid body, whose shape is the colliders on it and below it.
///
/// The object's transform is the body's pose: each step writes it, and writing it teleports the
/// body. A body is out of the world while it is disabled, inactive or scaled to zero; switching it
/// off also brings it to rest. Everything may be set at any time, and setting what is already so
/// costs nothing. A number that is not finite throws ArgumentError.
class Body final : public Component {
public:
    static constexpr bool copyable = true;
    static constexpr float minimumMass = 0.0001f;

    explicit Body(BodyType type = BodyType::Dynamic);
    Body(const Body& other);

    BodyType type() const { return settings_.type; }
    void SetType(BodyType type);
    bool isKinematic() const { return type() == BodyType::Kinematic; }
    void SetKinematic(bool on) { SetType(on ? BodyType::Kinematic : BodyType::Dynamic); }

    /// Whatever its colliders are. A smaller mass than `minimumMass` becomes that.
    float mass() const { return settings_.mass; }
    void SetMass(float mass);
    float gravityScale() const { return settings_.gravityScale; }
    void SetGravityScale(float scale);
    float drag() const { return settings_.drag; }
    void SetDrag(float drag);
    float angularDrag() const { return settings_.angularDrag; }
    void SetAngularDrag(float drag);

    bool isRotationFrozen() const { return settings_.rotationFrozen; }
    void SetRotationFrozen(bool frozen);
    /// Continuous collision detection keeps a fast body from passing through other dynamic ones.
    bool isContinuous() const { return settings_.continuous; }
    void SetContinuous(bool continuous);

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    /// In degrees a second.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Sets both velocities to zero.
    void Stop();

    /// Forces and torques act during the next step only, impulses at once. All of them act only on
    /// a dynamic body that is in the world.
    void AddForce(Vec2 force);
    /// Along the body's own axes.
    void AddRelativeForce(Vec2 force);
    void AddImpulse(Vec2 impulse);
    void AddTorque(float torque);
    void AddTorqueImpulse(float impulse);

    bool isSleeping() const;
    void WakeUp();

private:
    friend class detail::BodyProxy;

    struct Settings {
        BodyType type = BodyType::Dynamic;
        float mass = 1;
        float gravityScale = 1;
        float drag = 0;
        float angularDrag = 0.05f;
        bool rotationFrozen = false;
        bool continuous = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnMoved() override;

    template <class T>
    void Change(T& setting, T value);

    Settings settings_;
    std::shared_ptr<detail::BodyProxy> proxy_;
};

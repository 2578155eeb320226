#pragma once

#include <memory>
#include <optional>

#include "platform/physics/body.h"

namespace detail {
class JointProxy;
}

/// Ties the nearest Body on or above its object to another body, or to the world.
///
/// Everything can be changed while it holds, and wakes the bodies. It is slack while either body is
/// out of the world or gone. What is configured automatically is taken from how the two stand at
/// the first step after the joint is enabled or connected. Setting such a value by hand switches
/// its automatic configuration off; switching that off keeps the value that it has or would have.
class Joint : public Component {
public:
    static constexpr bool copyable = true;

    /// Empty for the world.
    const Ref<Body>& connectedBody() const { return connectedBody_; }
    void SetConnectedBody(Ref<Body> body);

    /// In the local space of the joint's object.
    Vec2 anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor);
    /// In the local space of the connected body's object; without one, a world point.
    Vec2 connectedAnchor() const;
    void SetConnectedAnchor(Vec2 anchor);
    /// Puts the connected anchor where the anchor is. On at first, except for distances and
    /// springs.
    bool autoConfiguresConnectedAnchor() const { return connectedAnchor_.automatic; }
    void SetAutoConfigureConnectedAnchor(bool on);

    Vec2 worldAnchor() const;
    Vec2 worldConnectedAnchor() const;

    /// Whether the two bodies still collide with each other. Off at first.
    bool collidesConnected() const { return collidesConnected_; }
    void SetCollideConnected(bool collide);

protected:
    /// A value that is given, or else measured when the joint takes hold.
    template <class T>
    struct Configured {
        bool automatic = true;
        std::optional<T> value;

        T Or(T measured) const { return value.value_or(measured); }
        void Forget() {
            if (automatic) value.reset();
        }
    };

    Joint(Ref<Body> connectedBody, bool autoConfigureConnectedAnchor);
    Joint(const Joint& other);

    template <class T>
    void Change(T& setting, const T& value) {
        if (setting == value) return;
        setting = value;
        Changed();
    }
    template <class T>
    void Give(Configured<T>& setting, T value) {
        setting.automatic = false;
        Change(setting.value, std::optional(value));
    }
    template <class T>
    void SetAutomatic(Configured<T>& setting, bool on, T current) {
        if (setting.automatic == on) return;
        setting = {on, on ? std::nullopt : std::optional(current)};
        Changed();
    }

private:
    friend class detail::JointProxy;

    /// Measures what is still open, and has the proxy make this kind of joint.
    virtual void Build(detail::JointProxy& proxy) = 0;
    virtual void ForgetMeasurements() {}

    void OnEnable() override;
    void Changed();
    void Reconfigure();

    Ref<Body> connectedBody_;
    Vec2 anchor_{};
    Configured<Vec2> connectedAnchor_;
    bool collidesConnected_ = false;
    std::shared_ptr<detail::JointProxy> proxy_;
};

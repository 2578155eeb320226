#pragma once

#include <functional>
#include <optional>

#include "game/foundation/suspension/quick_suspend_base.h"

/// One flying coin, gold sack or star. It destroys itself when it has arrived.
class Coin final : public QuickSuspendBase {
public:
    /// Bursts out to a circle round its parent, follows that to the top, and flies to the counter,
    /// which it adds one to. `turn` is where it joins the circle: from 0 to 1, clockwise.
    void InitalizeWorldCoin(Vec3 counter, float turn, float radius);
    void FlyToScreenTarget(Vec3 target, std::function<void()> onArrived);
    /// Chases a point of the world, also while the camera moves.
    void FlyToWorldTarget(Vec3 target, std::function<void()> onArrived);

private:
    struct Circling {
        Vec3 counter{};
        float startTurn = 0;
        float radius = 0;
        float waitTime = 0;
        float lifeTime = 0;
    };
    struct Chase {
        Vec3 target{};
        /// The share of the way that it covers in a frame.
        float speed = 0;
        std::function<void()> onArrived;
    };

    void OnUpdate() override;
    void OnSuspended() override;
    void OnUnsuspend() override;
    void Circle();
    void Pursue();

    std::optional<Circling> circling_;
    std::optional<Chase> chase_;
};

/// Keeps a burst of coins over its source while the camera moves, and goes with the last of them.
class CoinGroup final : public Behaviour {
public:
    explicit CoinGroup(Vec3 worldSpaceAnchor) : worldSpaceAnchor_(worldSpaceAnchor) {}

private:
    void OnEnable() override { Follow(); }
    void OnLateUpdate() override;
    void Follow();

    Vec3 worldSpaceAnchor_;
};

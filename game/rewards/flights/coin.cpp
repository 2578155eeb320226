/*
 * Moves a single reward sprite to its goal in one of three ways, and keeps a burst of them over
 * its source. Screen flights are plain tweens. A burst coin is tweened outwards, stepped round its
 * circle by Circle, then tweened to the counter, while a chasing coin is stepped by Pursue.
 * Suspension therefore has to stop both the stepping in OnUpdate and the tweens.
 */
#include "game/rewards/flights/coin.h"

#include "game/foundation/camera/camera_manager.h"
#include "game/level/progress/score_manager.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"

using Tamrion::Helpers::CameraHelper::WorldToScreenPoint;

namespace {

constexpr float burstSeconds = 0.2f;
constexpr float circlingDelay = 0.15f;
constexpr float burstScale = 0.9f;
constexpr float growSeconds = 0.5f;
constexpr float toCounterSeconds = 0.5f;
constexpr float flightSeconds = 0.75f;
/// A chasing coin counts as arrived at the first distance, and is gone at the second.
constexpr float arrivedWithin = 10;
constexpr float goneWithin = 0.05f;

/// Clockwise from the top.
Vec2 PositionInCircle(float radius, float turn) {
    return Math::Rotated({0, radius}, -360 * turn);
}

}  // namespace

void Coin::InitalizeWorldCoin(Vec3 counter, float turn, float radius) {
    // Those that begin nearest the top leave first, which makes a stream of them.
    circling_ = {counter, turn, radius, 1.5f - turn, -circlingDelay};
    Tween::Scale(sceneObject(), burstScale, growSeconds).From(0.f).SetEase(Ease::OutQuint);
    Tween::LocalMove(sceneObject(), PositionInCircle(radius, turn), burstSeconds)
        .SetEase(Ease::Linear);
}

void Coin::FlyToScreenTarget(Vec3 target, std::function<void()> onArrived) {
    Tween::Move(sceneObject(), target, flightSeconds).OnComplete([this, onArrived] {
        sceneObject()->Destroy();
        if (onArrived) onArrived();
    });
}

void Coin::FlyToWorldTarget(Vec3 target, std::function<void()> onArrived) {
    chase_ = {target, Random::Range(0.1f, 0.2f), std::move(onArrived)};
}

void Coin::OnUpdate() {
    if (isSuspended()) return;
    if (circling_) Circle();
    if (chase_) Pursue();
}

void Coin::Circle() {
    Circling& circle = *circling_;
    circle.lifeTime += Time::deltaTime();
    // Below zero the burst tween still has the coin to itself, and Lerp would turn it backwards.
    if (circle.lifeTime > 0) {
        const float turn = Math::Lerp(circle.startTurn, 1.f, circle.lifeTime / circle.waitTime);
        sceneObject()->SetLocalPosition(PositionInCircle(circle.radius, turn));
    }
    // A coin that joined at 0.25 has a waitTime of 1.25 and leaves 1.25 s after its start, at turn
    // 0.25 + 0.75 * 1.1 / 1.25 = 0.91, just short of the top.
    if (circle.lifeTime + circlingDelay < circle.waitTime) return;

    Tween::Scale(sceneObject(), 0, toCounterSeconds).SetEase(Ease::InCirc);
    // On its kill, so that it is counted even when the level's end cuts every tween short.
    Tween::Move(sceneObject(), circle.counter, toCounterSeconds).OnKill([this] {
        if (ScoreManager::instance) ScoreManager::instance->AddPercivedCoins(1);
        sceneObject()->Destroy();
    });
    // Without this the next frame would start another flight and count the coin again. It comes
    // last because circle refers into circling_.
    circling_.reset();
}

void Coin::Pursue() {
    // Worked out anew each frame, as the camera may have moved. At speed 0.1 a coin 500 away from
    // a still goal arrives after 38 frames and is gone after 88.
    const Vec2 onScreen = WorldToScreenPoint(Vec2(chase_->target));
    const Vec2 goal(sceneObject()->parent()->InverseTransformPoint({onScreen, 0}));
    const Vec2 position = Math::Lerp(Vec2(sceneObject()->localPosition()), goal, chase_->speed);
    sceneObject()->SetLocalPosition(position);

    const float distance = glm::distance(position, goal);
    // The callback is taken out before it is called, so it runs once though the coin stays within
    // this distance for many frames.
    if (distance < arrivedWithin && chase_->onArrived) std::exchange(chase_->onArrived, nullptr)();
    if (distance < goneWithin) sceneObject()->Destroy();
}

void Coin::OnSuspended() {
    Tween::PauseAll(sceneObject());
}

void Coin::OnUnsuspend() {
    Tween::PlayAll(sceneObject());
}

void CoinGroup::OnLateUpdate() {
    // The spawner fills the group in the same call that creates it, so an empty one has lost its
    // last coin.
    sceneObject()->childCount() > 0 ? Follow() : sceneObject()->Destroy();
}

void CoinGroup::Follow() {
    sceneObject()->SetPosition(WorldToScreenPoint(Vec2(worldSpaceAnchor_)));
}

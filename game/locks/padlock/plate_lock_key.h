#pragma once

#include <optional>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

class Image;
class PlateLock;
class PlateLockKeyhole;
struct Touch;

/// The padlock's one key, which the child drags to a keyhole. Small fingers slip as they lift, so
/// a keyhole that the tip has only just left still counts, and of several the right one.
class PlateLockKey final : public Behaviour {
public:
    Ref<PlateLock> padlock;
    Ref<Image> img;
    Ref<SceneObject> tip;
    /// Shown in place of the key while that is in a keyhole.
    Ref<Image> unlockedKey;
    Template brokenKey;
    Template spawnEffect;

    bool isDragging() const { return finger_.has_value(); }
    /// Brings it back after it has broken.
    void Respawn();

private:
    struct SlottedKeyHole {
        Ref<PlateLockKeyhole> keyhole;
        double leftAt = 0;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnTouchStart(const Touch& touch);
    void OnTouchDown(const Touch& touch);
    void OnTouchUp(const Touch& touch);

    Ref<PlateLockKeyhole> GetKeyholeUnderKey() const;
    Ref<PlateLockKeyhole> GetRecentKeyhole();
    void Enter(const Ref<PlateLockKeyhole>& keyhole);
    void ShowIn(const Ref<PlateLockKeyhole>& keyhole);
    void TurnIn(const Ref<PlateLockKeyhole>& keyhole);
    void BreakIn(const Ref<PlateLockKeyhole>& keyhole);
    void GoHome();
    void StartBounce() { bounceStart_ = Time::realTime(); }

    std::optional<int> finger_;
    Ref<PlateLockKeyhole> lastKeyhole_;
    std::vector<SlottedKeyHole> keyholeHistory_;
    Vec2 startLocalPosition_{};
    float startAngle_ = 0;
    std::optional<double> bounceStart_;
};

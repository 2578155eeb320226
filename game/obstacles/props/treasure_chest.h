#pragma once

#include "game/foundation/objects/spider_holdable.h"
#include "platform/scene/behaviour.h"

struct LevelPiece;
struct Touch;

/// A loose chest. A touch on its lid, which is its first child, sets it shaking; then it opens,
/// lets its content out and pays.
class TreasureChest final : public Behaviour, public ISpiderHoldable {
public:
    Ref<SceneObject> closedSprite, openSprite;
    /// Its children are hidden until the chest opens.
    Ref<SceneObject> contentContainer;
    int coinsInChest = 5;
    /// The seconds between two jolts, and their strength.
    float shakeDelay = 0.05f;
    float shakeTorque = 40;

    /// From the touch on.
    bool opened() const { return opened_; }
    void StartOpenSequence();

    const Ref<SceneObject>& sceneObject() const override { return Behaviour::sceneObject(); }
    void OnSpiderGrab() override {}
    void OnSpiderRelease() override {}
    Vec2 GetExtents() const override;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void On_TouchStart(const Touch& touch);
    void ApplyShakeForce();
    void OpenChest();

    Ref<SceneObject> levelContainer_;
    bool opened_ = false;
    bool shakeLeft_ = false;
};

/// The beams that pulse from a closed chest.
class TreasureChestLight final : public Behaviour {
public:
    /// For each axis: how far its scale swings either way, and how long a swing takes.
    Vec2 scaleDelta{0.08f, 0.15f};
    Vec2 loopTime{1.3f, 0.9f};
    float fadeAwayTime = 0.7f;

    void FadeAway();

private:
    void OnStart() override;
};

void BuildChest(const LevelPiece& piece);

#pragma once

#include <string>

#include "game/foundation/objects/spider_holdable.h"
#include "game/foundation/suspension/quick_suspend_base.h"
#include "game/obstacles/bubbles/bubble_word.h"

class Body;
class BoxCollider;
class BubbleSpawner;
class FixedJoint;
class ParticleSystem;
class SoftBody;
class SoftBodyRenderer;
class WorldText;

/// Half a word in a soft bubble. Two that touch stick together for a moment. If they then stand in
/// reading order they pop, and leave the word; if not, they are read as they stood and fly apart.
class BubbleObject final : public QuickSuspendBase, public ISpiderHoldable {
public:
    using BubbleEvent = Event<Ref<BubbleObject>>;

    static inline BubbleEvent On_BubbleSpawn;
    /// For one of the two that have formed their word.
    static inline BubbleEvent On_BubbleMerged;

    /// A hidden placeholder, which keeps a place for a later word.
    bool isLocked = false;
    Ref<WorldText> textObject;
    Ref<SoftBody> jelly;
    Ref<SoftBodyRenderer> jellyBubbleRenderer;
    /// Both are fitted to the text. Two bubbles stick when their word colliders meet.
    Ref<BoxCollider> wordCollider, touchCollider;
    Ref<ParticleSystem> touchIndicator;
    /// Who may stand on either side of it.
    Ref<BubbleObject> wantLeftNeighbour, wantRightNeighbour;

    /// How many of the child's bubble results are solved.
    static int NumberOfSolvedResults();
    /// The most that a bubble's scale comes to as it grows in, past its size at rest.
    static float LargestGrowth();

    void Initialize(const Ref<BubbleSpawner>& spawner, const BubbleWord& word, bool left);
    const BubbleWord& bubbleWord() const { return bubbleWord_; }
    const std::string& text() const;
    bool isDead() const { return sceneObject()->isDoomed(); }
    /// It has grown in, is not stuck, and is not blinking after a wrong try.
    bool isFree() const { return !hidden_ && !mergedWith_ && noMergeTimer_ <= 0; }

    bool CanStickTo(const BubbleObject& other) const;
    void Merge(const Ref<BubbleObject>& other);

    // For its input handler.
    void TouchStart();
    void MoveTowards(Vec2 point);
    void TouchEnd();

    const Ref<SceneObject>& sceneObject() const override { return Behaviour::sceneObject(); }
    void OnSpiderGrab() override;
    void OnSpiderRelease() override;
    Vec2 GetExtents() const override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    Ref<Body> body() const;
    void Show();
    void SplashEffect() const;
    void Punch(float amount, float seconds) const;
    void PushApart(const BubbleObject& other, float force) const;
    void HandleMerged();
    void UnMerge();
    void FormWord(const std::string& word, int attempts);
    void Separate();

    Ref<BubbleSpawner> bubbleSpawner_;
    BubbleWord bubbleWord_;
    bool hidden_ = true;
    /// A beginner gets sparkles, and a nudge towards the partner.
    bool autoMerge_ = false;
    float touchHelperCooldown_ = 0;
    float noMergeTimer_ = 0;

    // Both of a stuck pair know each other. The one with the joint keeps the rest.
    Ref<BubbleObject> mergedWith_;
    Ref<FixedJoint> joint_;
    Vec2 wantConnectorAnchorPoint_{};
    float mergedTimer_ = 0;
    bool correctMerge_ = false;
    std::string mergeTextLeft_, mergeTextRight_;
};

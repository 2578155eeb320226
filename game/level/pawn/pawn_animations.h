#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/suspension/suspendable.h"
#include "game/level/environment/water_effects.h"
#include "platform/async/delayed_call.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

class Animator;
class DragablePawn;
class ParticleSystem;
class SpriteRenderer;
class Verozero;
class Word;

enum class HorizontalDirection { Left = -1, None = 0, Right = 1 };

/// Brings a Verozero's body to life. It squashes, stretches and turns it, points its eyes, makes it
/// chew, refuse, cry and splash, and lets it break wind when it has gobbled.
class PawnAnimations : public Behaviour, public ISuspendable {
public:
    /// How much falling stretches it.
    float Squishyness = 1;
    float defaultPlayerSize = 1;

    /// The child that is scaled and turned.
    Ref<SceneObject> childPawn;
    /// Has the bools "isBeingDragged", "triedEatingWrong" and "isTrapped", and the trigger "Eat".
    Ref<Animator> animator;
    Ref<SpriteRenderer> glow;
    Ref<ParticleSystem> crumbs;
    /// A stream for each eye.
    std::vector<Ref<ParticleSystem>> tears;
    Ref<WaterEffects> waterEffects;
    Template fartParticleEffect;

    /// The reaction to touching a letter. One that comes too soon after another is skipped.
    void TriedEat(bool validLetter);
    /// Widens and flattens it, and lets it spring back.
    void Squash(float amount, float duration);
    HorizontalDirection GetFacingDirection() const { return facing_; }
    void SetFacingDirection(HorizontalDirection direction);
    void ActivateCrying(bool active);
    void PlayWaterEffect(WaterEffect effect, bool play);
    void Glow();
    void SpitCrumbs();

    bool isSuspended() const override { return isSuspended_; }
    void SetSuspended(bool suspended) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnVowelConsumed(const std::string& verozeroKey);
    void StartEatAnimation();
    void FaceTheWayItIsDragged();
    void ShowWater();
    void SquashAndStretch();
    void Look();
    Ref<Word> NearestFood() const;
    void Digest();
    Routine Puff(int count);

    Ref<Verozero> verozero_;
    Ref<DragablePawn> pawn_;
    HorizontalDirection facing_ = HorizontalDirection::Right;
    float squashAmount_ = 0;
    float growAmount_ = 0;
    /// Seconds of gas: each letter adds one.
    float fartTimer_ = 0;
    double nextReactionTime_ = 0;
    DelayedCall refusalEnd_;
    Ref<Word> food_;
    double nextFoodSearchTime_ = 0;
    bool isSuspended_ = false;
};

/// Zivu's, who can also trail a cloud of gas.
class ZivuPawnAnimations final : public PawnAnimations {
public:
    Ref<ParticleSystem> gasParticleSystem;

    void SetActiveGasParticleEffect(bool active);
};

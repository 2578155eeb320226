#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/actor_index.h"
#include "game/foundation/layers.h"
#include "game/foundation/objects/cageable.h"
#include "game/foundation/objects/plant_edible.h"
#include "game/foundation/objects/trappable.h"
#include "game/foundation/suspension/suspendable.h"
#include "game/level/verozero/language_label_override.h"
#include "platform/core/layer_mask.h"
#include "platform/scene/behaviour.h"

class AudioClip;
class CircleCollider;
class Collider;
class DragablePawn;
class KeywordTracker;
class PawnAnimations;
class VerozeroData;
class VerozeroPicture;

/// Makes a body one of the vowel creatures: what it eats, which keywords it has found, and whether
/// it is shown, or held by a cage, a trap or a plant. Its pawn moves it and its pawn animations
/// bring it to life. It joins the scene's pool when it starts. Its object's tag is its key.
class Verozero final : public Behaviour,
                       public ICageable,
                       public ITrappable,
                       public IPlantEdible,
                       public ISuspendable {
public:
    /// Of the trigger round a Verozero within which letters are simulated with extra care.
    static constexpr const char* collisionOptimizerTag = "CollisionModeOptimizer";

    /// Its vowel, or "$" for the trio.
    std::string verozeroKey;
    /// One record for each creature of the body.
    std::vector<const VerozeroData*> verozeroData;
    LayerMask WhatIsGround = LayerMask::Of(Layers::GROUND_LAYER);
    LayerMask WhatIsWater = LayerMask::Of(Layers::WATER);
    /// The place of its progress slider.
    int sortPriority = -1;
    std::vector<Ref<AudioClip>> shortJingles;
    std::vector<LanguageLabelOverride> localizedNameLabelOrderOverride;

    Ref<DragablePawn> dragablePawn;
    Ref<PawnAnimations> pawnAnimations;
    Ref<VerozeroPicture> picture;
    Ref<CircleCollider> collider;
    /// What it stands on, if that is more than its ball.
    std::vector<Ref<Collider>> legColliders;
    Ref<KeywordTracker> keywordTracker;

    /// False for one that begins the level in a cage, until it is first seen or freed.
    bool hasBeenFound = true;

    /// Whether the active scene is a Verozero's house.
    static bool IsHome();
    /// The one whose ball this is; empty for its legs, its triggers and any other collider.
    static Ref<Verozero> Of(const Ref<Collider>& collider);

    const Ref<SceneObject>& sceneObject() const override { return Behaviour::sceneObject(); }

    /// `zuru` for the trio.
    ActorIndex GetActorIndex() const;
    bool IsActor(ActorIndex actor) const { return actor == GetActorIndex(); }
    /// Each creature's main vowel.
    std::vector<std::string> GetVowels() const;
    /// In either case.
    bool Eats(std::string_view letter) const;
    bool EatsAnyOf(std::string_view text) const;
    /// In the order in which its label shows them.
    std::vector<std::string> GetNames() const;
    /// One of its two jingles, for the caller to play.
    Ref<AudioClip> PlayJingle() const;

    /// A cage or a plant takes it out of the world's physics.
    void SetIsTrapped(bool trapped, bool playerInControl);
    /// A trap leaves it standing, but out of the child's reach.
    void SetInTrap(bool isInTrap);
    void SetInCage(bool isInCage) { SetIsTrapped(isInCage, false); }
    void TrapInCage(const Ref<Cage>& cage) override;
    void FreeFromCage(const Ref<Cage>&) override { SetInCage(false); }
    void TrapInTrap(const Ref<Trap>&) override { SetInTrap(true); }
    void FreeFromTrap(const Ref<Trap>&) override { SetInTrap(false); }
    void OnPlantEat() override;
    void OnPlantRelease() override { SetInCage(false); }
    /// By a cage, a trap or a plant.
    bool GetIsTrapped() const { return isTrapped_; }
    bool GetIsTrappedAndPlayerNotInControl() const { return isTrapped_ && !playerInControl_; }

    /// One that is hidden is in nobody's way either.
    void SetVerozeroVisible(bool visible);
    bool IsVisible() const { return isVisible_; }
    bool IsVisibleOnScreen() const;
    void SetSortingLayer(std::string_view layerName);
    void SetAllRendererStatus(bool status);
    void SetAnimatorBool(std::string_view key, bool value);
    void SetActiveCryingSounds(bool active);

    void AddWordFound(const std::string& word);
    const std::vector<std::string>& GetWordsFound() const { return wordsFound_; }

    bool isSuspended() const override { return isSuspended_; }
    void SetSuspended(bool suspended) override { isSuspended_ = suspended; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void SetHeld(bool held, bool playerInControl);
    void UpdateColliders();
    Routine CryNowAndThen();

    std::vector<std::string> wordsFound_;
    Ref<Collider> collisionOptimizer_;
    RoutineHandle cryingRoutine_;
    bool isTrapped_ = false;
    bool playerInControl_ = false;
    bool isCaged_ = false;
    bool isInTrap_ = false;
    bool isVisible_ = true;
    bool isSuspended_ = false;
};

#pragma once

#include <string>
#include <vector>

#include "game/foundation/objects/visitable.h"
#include "platform/scene/behaviour.h"
#include "platform/tween/tween.h"

class Label;
class UiParticles;
struct HousePlan;

/// A house on the map. It stands wrapped until the child has stars enough to unwrap it; after that
/// one tap brings its owner out, and the next goes in.
class HouseButton final : public Behaviour, public IVisitable {
public:
    enum class HouseState { UNLOCKED, LOCKED, WRAPPED_AND_LOCKED, WRAPPED_NO_LOCK };
    enum class SpawnSide { Left = -1, Right = 1 };

    const HousePlan& plan;
    SpawnSide spawnSide = SpawnSide::Right;
    Ref<SceneObject> house, cross, shadow, wrappedHouse, wrappedHouseNoLock, tapHint;
    Ref<Label> priceText;
    Ref<UiParticles> smokePuff;

    explicit HouseButton(const HousePlan& plan) : plan(plan) {}

    HouseState state() const { return currentState_; }
    void SetState(HouseState state);
    int GetStarsRequired() const;
    bool HasEnoughStars() const;
    /// Pops up wrapped, after a moment.
    void Appear();
    void OnClick();

    void Visit(const Ref<MapPawn>& pawn) override;
    Ref<SceneObject> GetTransform() const override { return sceneObject(); }
    bool IsVisitable() const override { return currentState_ == HouseState::UNLOCKED; }
    float GetMaxVisitDistanceTreshold() const override { return 1; }
    void ScaleUp() override;
    void ScaleDown() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Act();
    void Unwrap();
    void GoOutside();
    void GoInside(const Ref<MapPawn>& pawn);
    void StartShaking();

    HouseState currentState_ = HouseState::LOCKED;
    Ref<MapPawn> myMapPawn_;
    Tween shakeSequence_;
    bool ownerIsOut_ = false;
};

/// Decides the looks of the house buttons below it. They open in the order of their stars, and
/// only the next one to open stands wrapped.
class MapHouseManager final : public Behaviour {
public:
    static inline Ref<MapHouseManager> instance;

    void InitHouses();
    void NotifyHouseUnwrapped(const HouseButton& unwrapped);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;

    /// By their stars.
    std::vector<Ref<HouseButton>> buttons_;
};

/// Throws ArgumentError if no house's scene has that name.
void AddHouseButton(const Ref<SceneObject>& parent, const std::string& sceneName, Vec2 position);

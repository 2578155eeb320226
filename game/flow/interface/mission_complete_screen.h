#pragma once

#include <functional>
#include <vector>

#include "platform/core/tally.h"
#include "platform/scene/behaviour.h"

class CanvasGroup;
class Label;
class RadialProgressBar;
class UiRect;

/// Ends a level. It counts the coins that were collected, and then the letters that were eaten,
/// into the gold sack, returns to the map, and there saves what the level has earned.
class MissionCompleteScreen final : public Behaviour {
public:
    static constexpr const char* reviewPreference = "HasAskedForReview";
    static inline Ref<MissionCompleteScreen> instance;

    /// Its height, and that of the pile within it, show how full it is.
    Ref<SceneObject> goldSack;
    Ref<UiRect> goldCoins;
    Ref<SceneObject> sackOpeningPoint;
    /// The coins that the child has, counted up as each lands in the sack.
    Ref<Label> goldSackCounter;
    Ref<RadialProgressBar> goldSackProgressBar;
    std::vector<Ref<CanvasGroup>> canvasGroups;

    static bool isShowing() { return instance && instance->sceneObject()->activeInHierarchy(); }
    int GetCoinsInSack() const { return coinsInSack_; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine Count();
    Routine CountCollectedGold();
    Routine CountEarnedGold();
    std::function<void()> Landing();
    void AddCoinToSack();
    void ShowFill();
    void UpdateCounter(int numberOfGoldSacks);
    void ShowCoins(bool jumps);
    void AskForReviewAndLeave();
    void AskForReview();
    void ReturnToMap();
    /// Writes what the level earned into the profile, for the save that puts its words on the map.
    static void Earn(float progress);

    int coinsInSack_ = 0;
    /// It stops at the most, as the coins of the save do.
    Tally coinsShown_ = 0;
    float progressThisLevel_ = 0;
    float defaultLocalScaleY_ = 1;
};

/// A canvas of its own, switched off.
Ref<SceneObject> BuildMissionCompleteScreen();

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/suspension/quick_suspend_base.h"
#include "platform/render/sprite.h"

class IndicationHelper;
class SpriteRenderer;
class WorldText;
struct Mission;
struct Touch;

/// A crystal with the mission's consonant in it. A tap breaks it open, shows the letter and says
/// it; two more smash it. Each of the three pays a coin.
class ConsonantCrystal final : public QuickSuspendBase {
public:
    /// Its looks, of which it takes one, and its range of sizes.
    std::vector<Sprite> crystalVariations;
    float minSize = 0.8f;
    float maxSize = 1.2f;
    /// The level builder never takes it away.
    bool alwaysOn = false;

    Ref<IndicationHelper> indicationHelper;
    /// The first child of each is what a finger picks.
    Ref<SceneObject> smallCrystal, largeCrystal;
    Ref<SpriteRenderer> spriteRenderer, spriteRendererHighlight;
    Ref<SpriteRenderer> largeCrystalOverlay;
    Ref<WorldText> letter;

    void SetCrystalConsonant(const std::string& consonant);
    /// Where a finger is wanted now.
    Ref<SceneObject> touchTarget() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnMissionStarted(const std::shared_ptr<Mission>& mission);
    void On_TouchStart(const Touch& touch);
    void PlaySFX();
    void Break();
    void Chip();

    /// Empty while it has none that it can show.
    std::string crystalConsonant_;
    int timesClicked_ = 0;
    /// A tap has counted, and no finger has lifted since.
    bool hasPlayedSFX_ = false;
};

#pragma once

#include <functional>
#include <vector>

#include "platform/scene/behaviour.h"

class Image;
class ProgressSlider;
class Verozero;

/// The level's progress bar: a segment for each Verozero, as long as its share of the vowels, and
/// each beginning where the fill of the one before ends. After the level it drains into coins.
class ProgressSliderManager final : public Behaviour {
public:
    enum class ProgressSfxType { SingleVerozeroAllLetters, AllVerozerosAllLetters, AllCheer };

    static constexpr float emptyAlpha = 0.25f;
    static inline Ref<ProgressSliderManager> instance;

    /// It grows more solid as more is eaten.
    Ref<Image> background;

    /// From 0 to 1.
    float GetTotalProgress() const;
    /// Where the last segment's fill ends, on the screen.
    Vec3 GetProgressHeadPosition() const;
    /// Drains the bar, calling back for each coin that this earns: ten for a full bar.
    Routine CountScore(std::function<void()> awardGold);
    static void Cheer(ProgressSfxType type);

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    /// Builds the segments in the next frame, by when the level's Verozeros have joined their
    /// pool.
    Routine AddSliders();
    void AddSlider(const Verozero& verozero);
    void FadeBackground();
    void OnSliderUpdateComplete();
    float totalWidth() const;

    std::vector<Ref<ProgressSlider>> sliders_;
    bool playerHasEatenEverything_ = false;
};

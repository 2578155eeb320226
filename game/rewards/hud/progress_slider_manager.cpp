/*
 * Builds the level's progress bar from segments, fades its background as vowels are eaten, and
 * pays out coins while it drains. Once the level is populated, the Verozeros are sorted and turned
 * into segments chained head to tail in sliders_, whose order the drain and the head position rely
 * on. The segments report back through onFilled, and the cheer for a finished bar follows from
 * their summed progress.
 */
#include "game/rewards/hud/progress_slider_manager.h"

#include <algorithm>
#include <array>

#include "game/content/audio/audio_clip_manager.h"
#include "game/content/audio/audio_player.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/mission.h"
#include "game/level/progress/score_manager.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "game/level/words/word_manager.h"
#include "game/rewards/hud/progress_slider.h"
#include "game/rewards/hud/starbar.h"
#include "platform/ui/graphics/image.h"

using Tamrion::Helpers::EventHelper;

namespace {

/// For a full bar.
constexpr float countingSeconds = 2;
/// A coin is awarded as the empty part of the bar passes each of these percentages.
constexpr std::array<float, 10> coinAwardValues{0, 5, 10, 16, 22, 30, 40, 52, 70, 90};
constexpr float cheerVolume = 0.5f;

}  // namespace

void ProgressSliderManager::OnEnable() {
    WordManager::On_VowelConsumed.Subscribe(this, &ProgressSliderManager::FadeBackground);
    EventHelper::onLevelPopulated.Subscribe(this, [this] { StartRoutine(AddSliders()); });
}

void ProgressSliderManager::OnDisable() {
    WordManager::On_VowelConsumed.Unsubscribe(this);
    EventHelper::onLevelPopulated.Unsubscribe(this);
}

void ProgressSliderManager::OnStart() {
    // The bar is shown by the mission's start, and so comes too late to hear of it.
    if (const auto mission = CurrentMission::Get())
        Starbar::instance->SetTotalNumberOfStars(std::ssize(mission->keywordsGUID));
}

Routine ProgressSliderManager::AddSliders() {
    co_await NextFrame();
    // Copied, so that sorting leaves the pool's own order alone; equal priorities keep the order
    // they had there.
    auto verozeros = VerozeroPool::instance->verozerosInScene;
    std::ranges::stable_sort(verozeros, {}, [](const auto& one) { return one->sortPriority; });
    for (const auto& verozero : verozeros) AddSlider(*verozero);
}

void ProgressSliderManager::AddSlider(const Verozero& verozero) {
    const std::string& key = verozero.verozeroKey;
    if (std::ranges::any_of(sliders_, [&](auto& one) { return one->CharacterToCount == key; }))
        return;
    const auto& score = ScoreManager::instance;
    // With 3 of 12 vowels on a 400 wide bar the segment gets 100. The maximum with 1 avoids
    // dividing by zero in a level without vowels.
    const float width = totalWidth() * score->GetTotalNumberOfVowelsByVerozeroKey(key) /
                        std::max(score->GetTotalNumberOfVowels(), 1);
    // Hung on the previous head, a segment shifts along as the fill before it grows.
    const auto parent = sliders_.empty() ? sceneObject() : sliders_.back()->head;
    sliders_.push_back(AddProgressSlider(parent, key, width));
    sliders_.back()->onFilled.Subscribe(this, &ProgressSliderManager::OnSliderUpdateComplete);

    const auto& track = background->uiRect();
    track->SetOffsetMax(track->offsetMax() + Vec2(ProgressSlider::stub, 0));
}

float ProgressSliderManager::totalWidth() const {
    return Get<UiRect>()->width();
}

float ProgressSliderManager::GetTotalProgress() const {
    float filled = 0;
    // Weighted by width: segments of 300 and 100 on a 400 wide bar, the first full and the second
    // half full, give 0.875.
    for (const auto& slider : sliders_) filled += slider->width * slider->GetValue();
    return filled / totalWidth();
}

Vec3 ProgressSliderManager::GetProgressHeadPosition() const {
    return (sliders_.empty() ? sceneObject() : sliders_.back()->head)->position();
}

void ProgressSliderManager::FadeBackground() {
    const auto& score = ScoreManager::instance;
    const float eaten =
        Math::InverseLerp(0, score->GetTotalNumberOfVowels(), score->GetCurrentNumberOfVowels());
    Tween::KillAll(background);
    Tween::Fade(background, Math::Lerp(emptyAlpha, 0.9f, eaten), 0.5f);
}

void ProgressSliderManager::OnSliderUpdateComplete() {
    if (playerHasEatenEverything_ || !Math::Approximately(GetTotalProgress(), 1)) return;
    playerHasEatenEverything_ = true;
    Cheer(ProgressSfxType::AllVerozerosAllLetters);
}

void ProgressSliderManager::Cheer(ProgressSfxType type) {
    if (type == ProgressSfxType::SingleVerozeroAllLetters) return;
    AudioClipManager::Play(type == ProgressSfxType::AllCheer ? Sounds::UI_HUD_Cheers
                                                             : Sounds::UI_HUD_CollectedAllLetters)
        ->SetVolume(cheerVolume);
}

Routine ProgressSliderManager::CountScore(std::function<void()> awardGold) {
    if (!sceneObject()->activeInHierarchy()) co_return;
    // Kept from going below 0, because a sum slightly over 1 would otherwise send the search below
    // to the array's beginning, and one step back from there is out of range.
    const auto drained = [this] { return std::max(1 - GetTotalProgress(), 0.f) * 100; };
    // A bar 80% full starts with 20 drained, so next is 16 and seven thresholds remain, 16 to 90.
    auto next = std::ranges::upper_bound(coinAwardValues, drained()) - 1;

    // Last to first, so that the bar shortens from its far end.
    for (auto i = std::ssize(sliders_) - 1; i >= 0; i--) {
        const auto slider = sliders_[i];
        // A segment whose fill is a quarter of the bar takes 0.5 of the 2 seconds, which keeps the
        // pace even across segments.
        const Tween draining =
            slider->Drain(countingSeconds * slider->width * slider->GetValue() / totalWidth());
        do {
            co_await NextFrame();
            background->SetAlpha(GetTotalProgress());
            if (next != coinAwardValues.end() && drained() >= *next) {
                ++next;
                awardGold();
            }
        } while (draining.isPlaying());
    }
}

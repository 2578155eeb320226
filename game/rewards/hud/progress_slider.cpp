/*
 * Shows how much of one character's vowels has been eaten, as a segment that fills from the left.
 * Each matching event from the WordManager recomputes the share from the ScoreManager's totals and
 * moves the slider there, so a ScoreManager must exist by then. Fill and Drain both drive the same
 * slider value.
 */
#include "game/rewards/hud/progress_slider.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/foundation/verozero_helper.h"
#include "game/level/progress/score_manager.h"
#include "game/level/words/word_manager.h"
#include "game/rewards/hud/star_burst.h"
#include "platform/text/unicode.h"
#include "platform/ui/controls/slider.h"

namespace {
constexpr float fillSeconds = 0.5f;
constexpr float segmentHeight = 44;
}  // namespace

void ProgressSlider::OnEnable() {
    WordManager::On_VowelConsumed.Subscribe(
        this, [this](const std::string& key, const WordObject&) { UpdateSlider(key); });
}

void ProgressSlider::OnDisable() {
    WordManager::On_VowelConsumed.Unsubscribe(this);
}

float ProgressSlider::GetValue() const {
    return slider->value();
}

Tween ProgressSlider::Drain(float duration) {
    // Stops a fill under way, which would otherwise write to the same slider as the drain.
    filling_.Kill();
    return Tween::Value(slider, 0, duration).SetEase(Ease::Linear);
}

void ProgressSlider::UpdateSlider(const std::string& characterKey) {
    if (Unicode::ToLower(characterKey) != Unicode::ToLower(CharacterToCount)) return;
    Fill();
    // Must follow Fill, which replaces filling_ with a new tween. It is attached for every vowel,
    // so onFilled means that a movement has ended, not that the segment is full.
    filling_.OnComplete([this] { onFilled.Raise(); });
    // Four of five gives 0.8 and stops here. At five of five the burst and the sound begin at
    // once, while the slider still has half a second to go.
    if (EatenShare() < 1) return;
    starSplosion->Restart();
    AudioClipManager::Play(Sounds::UI_HUD_CollectedAllVerozeroLetters);
}

float ProgressSlider::EatenShare() const {
    const auto& score = ScoreManager::instance;
    // Held as a float, so that three of four gives 0.75 and not 0. A level with none of this vowel
    // gives 0 instead of a division by zero.
    const float eatable = score->GetTotalNumberOfVowelsByVerozeroKey(CharacterToCount);
    return eatable > 0 ? score->GetCurrentNumberOfVowelByVerozeroKey(CharacterToCount) / eatable
                       : 0;
}

void ProgressSlider::Fill() {
    filling_.Kill();
    filling_ = Tween::Value(slider, EatenShare(), fillSeconds);
}

Ref<ProgressSlider> AddProgressSlider(const Ref<SceneObject>& parent, const std::string& key,
                                      float width) {
    const Color color = VerozeroHelper::GetColorByVerozeroKey(key);
    const auto root =
        AddRect(parent, "Segment " + key, Place::Left({width, segmentHeight}))->sceneObject();
    const auto segment = root->Add<ProgressSlider>();
    segment->CharacterToCount = key;
    segment->width = width;

    segment->slider = root->Add<Slider>();
    segment->slider->feedback = ControlFeedback::None();
    segment->slider->SetInteractable(false);
    const auto fill = AddRect(root, "Fill", Place::Between({0, 0}, {0, 1}));
    segment->slider->fill = fill;
    // Reaches past the fill by `stub`, so a little colour shows even at zero.
    const auto pill = AddImage(fill, "Pill", Place::Fill({.right = -ProgressSlider::stub}),
                               {.sprite = "hud/pill", .color = color, .pickable = false});
    // Sits at the pill's right end and travels with it, so the burst appears where the filling has
    // got to.
    segment->head = AddRect(pill, "Head", Place::At(Anchors::right, {}))->sceneObject();
    segment->starSplosion = AddStarBurst(segment->head, color);
    return segment;
}

/*
 * Builds a speech bubble with a word, fades it in and out, and plays the word's narration. Show
 * and Hide set the showing flag first and then call FadeTo, which reads that flag to switch the
 * touch collider. Both return at once if the tag is already in the wanted state, so callers may
 * repeat them every frame.
 */
#include "game/rewards/furniture/tag.h"

#include "game/content/audio/audio_manager.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "game/foundation/layers.h"
#include "game/foundation/words/word_text.h"
#include "platform/physics/collider.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/world_text.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets/theme.h"

namespace {

constexpr float fontSize = 14, bubbleHeight = 2, bubbleMargin = 0.6f, arrowLength = 0.45f;
constexpr float fadeSeconds = 0.5f, arrowInSeconds = 0.75f, arrowOutSeconds = 0.25f;

}  // namespace

Ref<Tag> Tag::AddTo(const Ref<SceneObject>& parent, std::string name, const std::string& word,
                    float height) {
    // The root is the middle of the bubble. For a height of 1.5 it lies at 2.95, the arrow starts
    // at the bubble's lower edge at 1.95, and its tip ends at 1.5.
    const auto root =
        parent->AddChild(std::move(name), {0, height + arrowLength + bubbleHeight / 2});
    root->SetLayer(Layers::TRANSPARENT_FX);
    root->Add<SortingGroup>()->SetSortingLayer(SortingLayers::ui);
    const auto tag = root->Add<Tag>();
    tag->text_ = root->AddChild("Text")->Add<WorldText>(Utils::GetProperCapsNoun(word), fontSize);
    tag->text_->SetColor(Theme::ink.WithAlpha(0));
    tag->text_->sortingOrder = 1;
    // The bubble fits its word: a text 3 wide gets a bubble 4.2 wide.
    const Vec2 size{tag->text_->localBounds().width() + 2 * bubbleMargin, bubbleHeight};
    tag->bubble_ = root->AddChild("Bubble")->Add<SpriteRenderer>("furniture/presents/bubble");
    tag->bubble_->SetSize(size, SpriteRenderer::Mode::Sliced);
    tag->arrow_ = root->AddChild("Arrow", {0, -bubbleHeight / 2})
                      ->Add<SpriteRenderer>("furniture/presents/arrow");
    tag->bubble_->SetAlpha(0);
    tag->arrow_->SetAlpha(0);
    tag->collider_ = root->Add<BoxCollider>(size);
    tag->collider_->SetTrigger(true);
    // A hidden tag must not catch touches meant for what lies behind it.
    tag->collider_->SetEnabled(false);
    return tag;
}

void Tag::Show(bool playSound) {
    if (std::exchange(isShowing_, true)) return;
    // A tag shown without sound also stays silent when touched.
    mute_ = !playSound;
    if (playSound) Say();
    FadeTo(1, arrowInSeconds);
}

void Tag::Hide(bool transition) {
    if (!std::exchange(isShowing_, false)) return;
    FadeTo(0, arrowOutSeconds);
    // Jumps to the end of the fades just started, so the tag is gone at once.
    if (!transition) Tween::CompleteAll(this);
}

void Tag::FadeTo(float alpha, float arrowSeconds) {
    collider_->SetEnabled(isShowing_);
    // Stops a fade that is still running the other way, which would otherwise compete for the same
    // alpha. The new fades name the tag as their target so that this call can find them next time.
    Tween::KillAll(this);
    Tween::Fade(text_, alpha, fadeSeconds).SetTarget(this);
    Tween::Fade(bubble_, alpha, fadeSeconds).SetTarget(this);
    Tween::Fade(arrow_, alpha, arrowSeconds).SetTarget(this);
}

void Tag::OnClick() {
    if (!isShowing_ || mute_) return;
    Say();
    // Finishes an earlier punch first, so that quick taps don't start from an enlarged bubble and
    // leave it at the wrong scale. The fades have another target and run on.
    Tween::CompleteAll(bubble_->sceneObject());
    Tween::PunchScale(bubble_->sceneObject(), Vec3(0.2f), 0.3f, {.vibrato = 1});
}

void Tag::Say() const {
    // The narration is found by the word as displayed, after its capitals were adjusted.
    Audio::AudioManager::Play(Audio::AssetBundleSounds::Narrator::Words::Find(text_->text()),
                              Audio::AudioChannels::Narrator);
}

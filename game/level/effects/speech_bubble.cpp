/*
 * Builds an arrow, a panel and a text under a speaker, fits the panel to the text and fades the
 * three as one. The fade is a tween on the bubble itself, which goes through its alpha.
 */
#include "game/level/effects/speech_bubble.h"

#include "game/foundation/layers.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/world_text.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets/theme.h"

namespace {
constexpr float height = 1.1f;
constexpr float sideRoom = 0.4f;
// The lower edge lies 0.2 above the root, which puts the middle at 0.2 + 0.55 = 0.75.
constexpr Vec2 middle{0, 0.2f + height / 2};
}  // namespace

Ref<SpeechBubble> SpeechBubble::AddTo(const Ref<SceneObject>& speaker, Vec2 localPosition) {
    const auto root = speaker->AddChild("Speech Bubble", localPosition);
    root->Add<SortingGroup>(100)->SetSortingLayer(SortingLayers::foreground);
    const auto speech = root->Add<SpeechBubble>();
    speech->arrow_ = root->AddChild("Arrow", {0, 0.1f})->Add<SpriteRenderer>("level/hud/tail");
    speech->bubble_ = root->AddChild("Bubble", middle)->Add<SpriteRenderer>("level/hud/bubble");
    speech->bubbleText_ = root->AddChild("Text", middle)->Add<WorldText>("", 7);
    speech->bubbleText_->SetColor(Theme::ink);
    speech->bubbleText_->sortingOrder = 1;
    speech->SetAlpha(0);
    return speech;
}

void SpeechBubble::Initalise(const std::string& text) {
    // Before the panel is sized, since its width is measured from this text: one 2 units wide
    // gives 2.8.
    bubbleText_->SetText(text);
    bubble_->SetSize({bubbleText_->localBounds().width() + 2 * sideRoom, height},
                     SpriteRenderer::Mode::Sliced);
}

void SpeechBubble::SetFadeAnimation(float fadeTime, float lifeTime, float delay) {
    const Ref<SpeechBubble> self = this;
    // Otherwise a sequence still running from an earlier call would go on changing the same alpha.
    Tween::KillAll(self);
    Tween::Sequence(self)
        .AppendInterval(delay)
        .Append(Tween::Fade(self, 1, fadeTime))
        .AppendInterval(glm::max(lifeTime - 2 * fadeTime, 0.f))
        .Append(Tween::Fade(self, 0, fadeTime));
}

float SpeechBubble::alpha() const {
    // SetAlpha gives all three parts the same value, so one can answer for them.
    return bubble_->alpha();
}

void SpeechBubble::SetAlpha(float alpha) {
    bubble_->SetAlpha(alpha);
    arrow_->SetAlpha(alpha);
    bubbleText_->SetAlpha(alpha);
}

void SpeechBubble::OnLateUpdate() {
    // A mirrored parent has a negative scale, and the -1 taken from it here turns the bubble back.
    // The parent's scale is read and not its own, which would already hold the last flip.
    sceneObject()->SetLocalScale(Math::Sign(sceneObject()->parent()->worldScale().x), 1);
}

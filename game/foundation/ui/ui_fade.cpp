/*
 * Fades an image by keeping at most one running Fade, which OnUpdate advances each frame and drops
 * at its end. The static calls pass on to the shared instance. Showing and hiding both go through
 * Enable, so a fade may turn round midway from the alpha reached so far.
 */
#include "game/foundation/ui/ui_fade.h"

#include "platform/ui/graphics/image.h"

namespace Tumo::UI {
namespace {
constexpr float deafSeconds = 0.25f;
}

void UIFade::OnCreate() {
    // A fade begun before creation keeps its image enabled.
    if (!fade_) image()->SetEnabled(false);
    if (!ignoreInstance) instance = this;
}

Ref<Image> UIFade::image() const {
    return Get<Image>();
}

void UIFade::Show(std::function<void()> tapped) {
    if (instance) instance->ShowMe(std::move(tapped));
}

void UIFade::Hide() {
    if (instance) instance->HideMe();
}

void UIFade::ShowImmediate() {
    if (instance) instance->ShowMeImmediate();
}

void UIFade::HideImmediate() {
    if (instance) instance->HideMeImmediate();
}

void UIFade::ShowMe(std::function<void()> tapped) {
    if (tapped) onTapped.Subscribe(this, std::move(tapped));
    Enable(targetAlpha);
}

void UIFade::ShowMeImmediate() {
    SetColor(targetAlpha);
    image()->SetEnabled(true);
}

void UIFade::HideMeImmediate() {
    SetColor(0);
    image()->SetEnabled(false);
}

void UIFade::Enable(float alpha) {
    fade_ = Fade{image()->alpha(), alpha};
    showTime_ = Time::realTime();
    image()->SetEnabled(true);
}

void UIFade::Disable() {
    image()->SetEnabled(false);
    onTapped.Clear();
}

void UIFade::SetColor(float alpha) {
    image()->SetAlpha(alpha);
}

void UIFade::OnUpdate() {
    if (!fade_) return;
    // At a duration of 0.25, a frame of 0.05 seconds adds 0.2. A duration of zero or less ends the
    // fade in one update, without dividing by it.
    fade_->progress += duration > 0 ? Time::deltaTime() / duration : 1;
    SetColor(Math::Lerp(fade_->from, fade_->to, fade_->progress));
    if (fade_->progress < 1) return;
    if (fade_->to <= 0) Disable();
    fade_.reset();
}

void UIFade::OnTap() {
    if (Time::realTime() < showTime_ + deafSeconds) return;
    // A handler may show the dimmer again, with an action for the next tap.
    std::exchange(onTapped, {}).Raise();
}

}  // namespace Tumo::UI

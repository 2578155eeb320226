#include "services/views/spinners/canvas_group_view_animator.h"

#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

namespace Quillnest::Views::Spinners {

void CanvasGroupViewAnimator::Initialize(bool visible) {
    Get<CanvasGroup>()->SetAlpha(visible ? 1 : 0);
    SetCanvasEnabled(visible);
}

Routine CanvasGroupViewAnimator::SetVisibleAnimation(bool visible) {
    animationRoutine_.Stop();
    animationRoutine_ = StartRoutine(FadeCanvasAnimation(visible));
    co_return;
}

Routine CanvasGroupViewAnimator::FadeCanvasAnimation(bool visible) {
    const Ref<CanvasGroup> group = Get<CanvasGroup>();
    const float from = group->alpha();
    const float to = visible ? 1 : 0;
    const float fadeTime = duration * std::abs(to - from);

    if (visible) SetCanvasEnabled(true);
    for (float elapsed = 0; elapsed < fadeTime;) {
        elapsed = std::min(elapsed + Time::deltaTime(), fadeTime);
        group->SetAlpha(
            std::lerp(from, to, Math::Clamp01(animationCurve.Evaluate(elapsed / fadeTime))));
        co_await NextFrame();
    }
    if (duration <= 0) group->SetAlpha(to);
    if (!visible) SetCanvasEnabled(false);
}

void CanvasGroupViewAnimator::SetCanvasEnabled(bool enabled) {
    if (const auto canvas = Get<Canvas>()) canvas->SetEnabled(enabled);
}

}  // namespace Quillnest::Views::Spinners

/*
 * Scales a panel between 0 and 1 and raises an event at the end of each way. The tweened calls
 * finish in the immediate ones, which set the final scale and activity, so an override of those
 * takes effect in both cases.
 */
#include "game/foundation/ui/panel.h"

#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"

namespace Tumo::UI {

void Panel::Show(std::function<void()> shown) {
    onShown.Clear();
    if (shown) onShown.Subscribe(this, std::move(shown));
    Tween::KillAll(sceneObject());
    // If the panel is still shrinking, this raises onHidden with the callback of that Hide, before
    // the new growth begins.
    if (sceneObject()->activeSelf()) HideImmediate();

    // Set before activation, so the panel does not appear at its old size.
    sceneObject()->SetLocalScale(0);
    sceneObject()->SetActive(true);
    Tween::Scale(sceneObject(), 1, tweenDuration)
        .SetEase(easeInType())
        .SetTarget(this)
        .OnComplete([this] { OnShowTweenFinished(); });
    if (const auto group = Get<CanvasGroup>()) group->SetAlpha(1);
    SetInteractable(true);
}

void Panel::OnShowTweenFinished() {
    SetInteractable(true);
    ShowImmediate();
}

void Panel::ShowImmediate() {
    sceneObject()->SetLocalScale(1);
    sceneObject()->SetActive(true);
    onShown.Raise();
}

void Panel::Hide(std::function<void()> hidden) {
    onHidden.Clear();
    if (hidden) onHidden.Subscribe(this, std::move(hidden));
    Tween::KillAll(sceneObject());

    // Shrinks from full size, even if the panel was still growing.
    sceneObject()->SetLocalScale(1);
    Tween::Scale(sceneObject(), 0, tweenDuration)
        .SetEase(easeOutType())
        .SetTarget(this)
        .OnComplete([this] { OnHideTweenFinished(); });
    // Takes effect at once, while the tween still runs; Show turns it on again.
    SetInteractable(false);
}

void Panel::HideImmediate() {
    sceneObject()->SetLocalScale(0);
    sceneObject()->SetActive(false);
    onHidden.Raise();
}

void Panel::SetInteractable(bool interactable) {
    if (const auto group = Get<CanvasGroup>()) group->interactable = interactable;
}

}  // namespace Tumo::UI

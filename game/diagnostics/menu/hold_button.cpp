/*
 * Times a press in unscaled seconds and raises the event once per hold; release, disabling and
 * completion all end in Deactivate, which restores the look.
 */
#include "game/diagnostics/menu/hold_button.h"

#include "platform/core/time.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphics/image.h"

namespace {
constexpr Vec2 sunk{0, -10};
}

void HoldButton::OnCreate() {
    startSprite_ = Get<Image>()->sprite();
    content_ = UiRect::Of(sceneObject()->child(0));
    contentDefaultAnchoredPosition_ = content_->anchoredPosition();
}

void HoldButton::OnUpdate() {
    if (!active_) return;
    activeTime_ += Time::unscaledDeltaTime();
    if (activeTime_ < holdDuration) return;
    // Ends the hold first, so that the next frame does not fire again and a listener finds the
    // button at rest.
    Deactivate();
    onExecute.Raise();
}

void HoldButton::OnPointerDown(const PointerEvent&) {
    if (!CanvasGroup::AllowsInteraction(sceneObject())) return;
    active_ = true;
    activeTime_ = 0;
    Get<Image>()->SetSprite(onDown);
    content_->SetAnchoredPosition(contentDefaultAnchoredPosition_ + sunk);
}

void HoldButton::Deactivate() {
    // The release after a completed hold arrives here too, and then there is nothing left to
    // restore.
    if (!std::exchange(active_, false)) return;
    Get<Image>()->SetSprite(startSprite_);
    content_->SetAnchoredPosition(contentDefaultAnchoredPosition_);
}

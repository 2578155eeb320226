#pragma once

#include <functional>

#include "platform/scene/behaviour.h"
#include "platform/tween/ease.h"

namespace Tumo::UI {

/// A piece of the interface that grows into view and shrinks away. If its object has a CanvasGroup,
/// it cannot be pressed while it shrinks.
class Panel : public Behaviour {
public:
    /// Show and Hide replace all subscribers of their event with the callback that they are given.
    Event<> onShown;
    Event<> onHidden;
    float tweenDuration = 0.25f;

    /// A panel that is active is first hidden at once, which raises onHidden.
    virtual void Show(std::function<void()> shown = {});
    virtual void Hide(std::function<void()> hidden = {});
    virtual void ShowImmediate();
    virtual void HideImmediate();

protected:
    virtual Ease easeInType() const { return Ease::OutBack; }
    virtual Ease easeOutType() const { return Ease::InBack; }
    virtual void OnShowTweenFinished();
    virtual void OnHideTweenFinished() { HideImmediate(); }

private:
    void SetInteractable(bool interactable);
};

}  // namespace Tumo::UI

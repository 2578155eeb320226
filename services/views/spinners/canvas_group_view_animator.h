#pragma once

#include "platform/core/curve.h"
#include "services/views/view_handler.h"

namespace Quillnest::Views::Spinners {

/// Fades the CanvasGroup on a view's object in and out. If the object has a Canvas, that is
/// disabled while the view is hidden, so that it takes no touches.
class CanvasGroupViewAnimator final : public orvo::ViewSystem::ViewHandler,
                                      public orvo::ViewSystem::IViewInitializer {
public:
    /// Of a whole fade, in seconds. One from half way takes half as long.
    float duration = 0.4f;
    Curve animationCurve = Curve::Linear(0, 1);

    void Initialize(bool visible) override;
    /// Only starts the fade, which then runs by itself.
    Routine SetVisibleAnimation(bool visible) override;

private:
    Routine FadeCanvasAnimation(bool visible);
    void SetCanvasEnabled(bool enabled);

    RoutineHandle animationRoutine_;
};

}  // namespace Quillnest::Views::Spinners

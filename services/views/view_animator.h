#pragma once

#include "services/views/view_handler.h"

class Animator;

namespace orvo::ViewSystem {

/// Tells an animator, through its parameter "visible", whether the view is shown.
class ViewAnimator final : public ViewHandler, public IViewInitializer {
public:
    Ref<Animator> animator;

    void Initialize(bool visible) override;
    Routine SetVisibleAnimation(bool visible) override;
};

/// Gives a view's object an animator that pops `panel` up and shrinks it away, and its handler.
Ref<ViewAnimator> AddPopAnimator(const Ref<SceneObject>& viewObject, const Ref<SceneObject>& panel);

}  // namespace orvo::ViewSystem

#pragma once

#include <vector>

#include "platform/core/event.h"
#include "services/views/view_handler.h"

namespace orvo::ViewSystem {

/// Something that is shown and hidden.
class IView {
public:
    virtual ~IView() = default;

    /// After the flag has changed, and before any animation.
    Event<IView&> onVisibleChange;

    virtual bool visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    /// The same as a routine for the caller to run. It stops nothing and activates nothing.
    virtual Routine SetVisibleAsync(bool visible) = 0;
};

/// The base of screens, panels and dialogs. It owns one flag, and when that is set it plays the
/// animations of the handlers on its object side by side. Without handlers it switches its root.
///
/// Its object must be active when its scene loads; say `invisibleOnStart` to begin hidden. One that
/// is first activated by SetVisible(true) would only then start, and hide itself.
class View : public ViewHandler, public IView, public IViewInitializer {
public:
    /// Its own object, unless set.
    Ref<SceneObject> root;
    bool invisibleOnStart = false;

    bool visible() const override { return visible_; }
    /// Abandons a change that is under way. The same value again replays the animations.
    void SetVisible(bool visible) override;
    Routine SetVisibleAsync(bool visible) override;

    /// Finds the handlers, and takes on a state silently and at once.
    void Initialize(bool visible) override;
    /// The view's own step, before the handlers'. An override awaits this one first.
    Routine SetVisibleAnimation(bool visible) override;

protected:
    /// An override calls this first, and may find its object switched off afterwards.
    void OnStart() override;

private:
    void SetFlag(bool visible);
    void ApplyWithoutAnimation();
    Routine Animate();

    std::vector<Ref<IViewHandler>> handlers_;
    std::vector<Ref<IViewInitializer>> initializers_;
    bool visible_ = true;
    bool initialized_ = false;
};

}  // namespace orvo::ViewSystem

#include "services/views/view.h"

namespace orvo::ViewSystem {

void View::OnStart() {
    Initialize(visible_ && !invisibleOnStart);
}

void View::Initialize(bool visible) {
    if (!root) root = sceneObject();
    initializers_ = sceneObject()->GetAll<IViewInitializer>();
    std::erase_if(initializers_, [this](const auto& other) { return other == this; });
    handlers_ = sceneObject()->GetAll<IViewHandler>();
    std::erase_if(handlers_, [this](const Ref<IViewHandler>& other) {
        return other == this || !other.As<Component>()->isEnabled();
    });

    visible_ = visible;
    initialized_ = true;
    ApplyWithoutAnimation();
}

void View::ApplyWithoutAnimation() {
    for (const auto& initializer : initializers_) {
        if (initializer) initializer->Initialize(visible_);
    }
    if (initializers_.empty()) root->SetActive(visible_);
}

void View::SetFlag(bool visible) {
    if (std::exchange(visible_, visible) != visible) onVisibleChange.Raise(*this);
}

void View::SetVisible(bool visible) {
    StopAllRoutines();
    SetFlag(visible);
    // A listener may have destroyed the view, or overruled this change with one of its own.
    if (!isAlive() || visible_ != visible) return;

    sceneObject()->SetActive(true);
    if (sceneObject()->activeInHierarchy()) {
        StartRoutine(Animate());
    } else if (initialized_) {
        ApplyWithoutAnimation();  // Nothing runs below an inactive parent.
    }
}

Routine View::SetVisibleAsync(bool visible) {
    SetFlag(visible);
    co_await Animate();
}

Routine View::Animate() {
    if (!initialized_) co_return;

    std::vector<std::pair<Ref<IViewHandler>, Routine>> animations;
    for (const auto& handler : handlers_) {
        if (handler) animations.emplace_back(handler, handler->SetVisibleAnimation(visible_));
    }
    co_await SetVisibleAnimation(visible_);

    while (true) {
        std::erase_if(animations, [](auto& entry) { return !entry.first || !entry.second.Step(); });
        if (animations.empty()) co_return;
        co_await NextFrame();
    }
}

Routine View::SetVisibleAnimation(bool visible) {
    // Handlers leave the root alone, so one that began switched off is switched on here.
    if (handlers_.empty() || (visible && initializers_.empty())) root->SetActive(visible);
    co_await NextFrame();
}

}  // namespace orvo::ViewSystem

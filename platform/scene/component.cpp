/*
 * Passes a component's switching and destruction on to LifeCycle, which runs the hooks that
 * follow.
 */
#include "platform/scene/component.h"

#include "platform/scene/life_cycle.h"

using detail::LifeCycle;

void Component::SetEnabled(bool enabled) {
    // Before the component is on an object this just sets the flag, which the refresh in Attach
    // reads later.
    if (std::exchange(enabled_, enabled) != enabled && sceneObject_) LifeCycle::Refresh(*this);
}

void Component::DestroyComponent() {
    if (!std::exchange(doomed_, true)) LifeCycle::DestroyLater(this);
}

void Component::DestroyComponentNow() {
    LifeCycle::DestroyNow(*this);
}

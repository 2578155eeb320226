#pragma once

#include "platform/scene/behaviour.h"

namespace orvo::ViewSystem {

/// A component that animates its share of showing or hiding the view on its object.
class IViewHandler {
public:
    virtual ~IViewHandler() = default;

    /// The view steps it once a frame, whatever it waits for.
    virtual Routine SetVisibleAnimation(bool visible) = 0;
};

/// A component that takes on the first state of the view on its object, without animation.
class IViewInitializer {
public:
    virtual ~IViewInitializer() = default;

    virtual void Initialize(bool visible) = 0;
};

/// The usual base of a handler. It takes part if it is enabled when its view starts.
class ViewHandler : public Behaviour, public IViewHandler {};

}  // namespace orvo::ViewSystem

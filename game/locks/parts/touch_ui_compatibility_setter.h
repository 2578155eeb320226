#pragma once

#include "platform/input/touches.h"
#include "platform/scene/behaviour.h"

/// While it is enabled, fingers on the interface make gestures, and pick nothing in the level.
class TouchUICompatibilitySetter final : public Behaviour {
private:
    void OnEnable() override {
        uiCompatibility_ = std::exchange(Touches::settings().uiCompatibility, false);
        Touches::settings().pickColliders = false;
    }

    void OnDisable() override {
        Touches::settings().uiCompatibility = uiCompatibility_;
        Touches::settings().pickColliders = true;
    }

    bool uiCompatibility_ = true;
};

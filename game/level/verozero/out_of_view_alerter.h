#pragma once

#include "platform/scene/behaviour.h"

class Verozero;

/// Tells the pool when its Verozero comes into view and leaves it. The first sight of one in a cage
/// draws the camera for a moment.
class OutOfViewAlerter final : public Behaviour {
private:
    void OnUpdate() override;
    void OnFirstSight(const Ref<Verozero>& verozero);

    bool isWithinView_ = false;
};

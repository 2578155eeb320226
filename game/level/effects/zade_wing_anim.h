#pragma once

#include "platform/scene/behaviour.h"

/// A wing that mirrors its angle about the view axis in every frame, so that a wing drawn
/// flapping one way flaps the other.
class ZadeWingAnim final : public Behaviour {
private:
    void OnUpdate() override;
};

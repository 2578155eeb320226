#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer/pointer_listeners.h"

enum class TapLocation { Forest, Desert, Winter, Water };

/// Makes a picture of the map's ground answer a finger: with leaves, sand, snow or spray, and their
/// sound.
class MapFX final : public Component, public IPressListener {
public:
    explicit MapFX(TapLocation location) : location_(location) {}

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;

    TapLocation location_;
};

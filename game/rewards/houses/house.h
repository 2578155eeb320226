#pragma once

#include "platform/scene/behaviour.h"

/// A Verozero's house, by which a house scene is recognized.
class House final : public Behaviour {
public:
    static inline Ref<House> instance;

private:
    void OnCreate() override { instance = this; }
};

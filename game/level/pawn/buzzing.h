#pragma once

#include "platform/scene/behaviour.h"

/// Makes a flyer buzz, louder and higher the faster it is dragged. Its object has the pawn, and an
/// AudioSource that loops.
class Buzzing final : public Behaviour {
private:
    void OnCreate() override;
    void OnUpdate() override;
};

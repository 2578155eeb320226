#pragma once

#include "platform/scene/behaviour.h"

/// Shows the map as soon as its own scene starts.
class MapScene final : public Behaviour {
private:
    void OnStart() override;
    void OnDestroy() override;
};

void BuildMapScene();

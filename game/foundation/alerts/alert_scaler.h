#pragma once

#include "platform/scene/behaviour.h"

namespace Tumo::UI {

/// Shrinks its rectangle where the canvas is too narrow for it and a margin.
class AlertScaler final : public Behaviour {
public:
    float margin = 96;

private:
    void OnCreate() override;
    void Fit();
};

}  // namespace Tumo::UI

#pragma once

#include "platform/scene/behaviour.h"

namespace Tumo::Diagnostics {

inline constexpr const char* mobileConsolePath = "MobileConsole/DebugCanvas";

void BuildMobileConsole(const Ref<SceneObject>& root);

/// Makes the console as its scene loads. A second console removes itself.
class SpawnMobileConsole final : public Behaviour {
    void OnCreate() override;
};

/// For a button that opens and closes the console.
class ShowConsole final : public Behaviour {
public:
    void OnClick() const;
};

}  // namespace Tumo::Diagnostics

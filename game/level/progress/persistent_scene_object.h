#pragma once

#include <string>

#include "platform/scene/behaviour.h"

namespace Tumo::Gameplay::Components {

/// Keeps its object across scene loads.
class PersistentSceneObject final : public Behaviour {
public:
    /// An object that comes while another has its key destroys itself.
    bool unique = true;
    /// If it is left empty, the object's name in capitals.
    std::string key;

private:
    void OnCreate() override;
};

}  // namespace Tumo::Gameplay::Components

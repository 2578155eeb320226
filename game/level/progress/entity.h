#pragma once

#include "platform/scene/behaviour.h"

namespace Tumo::Gameplay::Components {

/// A behaviour that thinks of its object as a point in the level's plane.
class Entity : public Behaviour {
public:
    Vec2 position() const { return sceneObject()->position2D(); }
    void SetPosition(Vec2 position) { sceneObject()->SetPosition(Vec3(position, 0)); }
};

}  // namespace Tumo::Gameplay::Components

/*
 * Builds the touch child as a trigger box on a layer of its own, 0.05 nearer than its parent, as
 * depth decides what a finger picks.
 */
#include "game/obstacles/touch_area.h"

#include "game/foundation/layers.h"
#include "platform/physics/collider.h"

Ref<SceneObject> AddTouchArea(const Ref<SceneObject>& parent, std::string name, Vec2 size,
                              Vec2 position) {
    const auto area = parent->AddChild(std::move(name));
    area->SetLocalPosition({position, -0.05f});
    area->SetLayer(Layers::TRANSPARENT_FX);
    area->Add<BoxCollider>(size)->SetTrigger(true);
    return area;
}

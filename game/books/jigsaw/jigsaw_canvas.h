/*
 * A behaviour that instantiates the jigsaw canvas by its resource name, and the builder registered
 * under that name.
 */
#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/scene_object.h"

/// Gives its scene the jigsaw.
class SpawnJigsawCanvas final : public Behaviour {
public:
    static constexpr const char* resource = "Prefabs/Canvas/JigsawCanvas";

private:
    void OnCreate() override;
};

void BuildJigsawCanvas(Ref<SceneObject> root);

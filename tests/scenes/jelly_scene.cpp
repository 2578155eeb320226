/*
 * Drops three soft bodies of growing stiffness side by side onto a floor that has a collider and
 * no picture, so that their give can be compared.
 */
#include "platform/physics/collider.h"
#include "platform/physics/soft_body.h"
#include "platform/physics/soft_body_renderer.h"
#include "platform/render/camera.h"
#include "tests/harness/test_scene.h"

namespace {

/// Soft bodies, from limp to firm, that drop on an unseen floor.
void BuildJellies() {
    const Ref<SceneObject> camera = SceneObject::Create("Camera");
    camera->SetPosition(Vec3(0, 3, -10));
    camera->Add<Camera>()->backgroundColor = Color::Rgb(0xcfe6d0);
    // Centred at y = -1 and 2 high, so its top is at y = 0.
    SceneObject::Create("Floor")->Add<BoxCollider>(Vec2(40, 2), Vec2(0, -1));

    float x = -5;
    for (const float stiffness : {4.f, 6.f, 9.f}) {
        const Ref<SceneObject> object = SceneObject::Create("Jelly");
        object->SetPosition(x, 4);
        const Ref<SoftBody> jelly = object->Add<SoftBody>();
        jelly->size = {4, 3};
        jelly->stiffness = stiffness;
        object->Add<SoftBodyRenderer>(jelly, "verozeros/bodies/dora");
        // Bodies 4 wide stand 5 apart, at -5, 0 and 5, which leaves a gap of 1 between them.
        x += 5;
    }
}

const TestScene jellies("Jellies", BuildJellies);

}  // namespace

/*
 * Gives the physics tests a matcher for points and shorthands for building what they need: At
 * makes a placed object, to which Ground and Crate add a collider and, for a crate, a body.
 */
#pragma once

#include <cmath>
#include <string>

#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "tests/harness/app_test.h"

MATCHER_P3(IsNear, x, y, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    // Each axis is checked by itself, so the tolerance is a square around the point, edges
    // included.
    return std::abs(arg.x - x) <= tolerance && std::abs(arg.y - y) <= tolerance;
}

class PhysicsFixture : public AppTest {
public:
    static Ref<SceneObject> At(Vec2 position, std::string name = "Thing") {
        const auto object = SceneObject::Create(std::move(name));
        object->SetPosition(position);
        return object;
    }

    /// Its top is at y = 0.
    static Ref<BoxCollider> Ground() {
        return At({0, -1}, "Ground")->Add<BoxCollider>(Vec2(60, 2));
    }

    /// A body with a box of one unit.
    static Ref<Body> Crate(Vec2 position, BodyType type = BodyType::Dynamic) {
        const auto object = At(position, "Crate");
        object->Add<BoxCollider>();
        return object->Add<Body>(type);
    }

    static Vec2 PositionOf(const Ref<Component>& part) { return part->sceneObject()->position2D(); }
};

#pragma once

#include <vector>

#include "platform/scene/component.h"

class HingeJoint;

/// A rope of hinged segments, which are its children. Its ends hang from points of the world.
class Rope final : public Component {
public:
    bool HangFirstSegment = true;
    bool HangLastSegment = true;
    Ref<HingeJoint> firstHinge, lastHinge;
};

/// Lays a rope along two or more points of an object's own space.
Ref<Rope> BuildRope(const Ref<SceneObject>& root, const std::vector<Vec2>& nodes);

/*
 * Lays a rope along a polyline as a chain of bodies, each hinged to the one before. The first
 * segment has no previous body, and an additional hinge sits at the far end of the last one.
 */
#include "game/obstacles/props/rope.h"

#include "game/foundation/layers.h"
#include "platform/physics/collider.h"
#include "platform/physics/joints.h"
#include "platform/render/sprite_renderer.h"

namespace {

constexpr float segmentLength = 1;
constexpr float thickness = 0.3f;
/// A lighter one would stretch like elastic under a Verozero.
constexpr float segmentMass = 2;

Ref<HingeJoint> AddSegment(const Ref<SceneObject>& rope, Vec2 from, Vec2 to, Ref<Body> previous) {
    const float length = glm::distance(from, to);
    const auto segment = rope->AddChild("Segment", (from + to) / 2.f);
    segment->SetLocalAngle(Math::AngleOf(to - from));
    segment->SetLayer(Layers::PHYSICS_OBJECT);
    const auto picture = segment->Add<SpriteRenderer>("obstacles/rope/segment");
    // Longer than the collider by one thickness, so that neighbours overlap and no gap shows at a
    // bend.
    picture->SetSize({length + thickness, picture->size().y});
    segment->Add<BoxCollider>(Vec2(length, thickness));
    const auto body = segment->Add<Body>();
    body->SetMass(segmentMass);
    body->SetDrag(0.5f);
    const auto hinge = segment->Add<HingeJoint>(std::move(previous));
    hinge->SetAnchor({-length / 2, 0});
    return hinge;
}

}  // namespace

// Needs at least two nodes, because the last hinge is put on the last segment made.
Ref<Rope> BuildRope(const Ref<SceneObject>& root, const std::vector<Vec2>& nodes) {
    const auto rope = root->Add<Rope>();
    Ref<HingeJoint> hinge;
    for (std::size_t i = 1; i < nodes.size(); i++) {
        const Vec2 way = nodes[i] - nodes[i - 1];
        // A way of 2.6 becomes 3 segments of about 0.87. The minimum of 1 keeps the division below
        // from meeting a zero.
        const int count = glm::max(1, Math::RoundToInt(glm::length(way) / segmentLength));
        const Vec2 step = way / static_cast<float>(count);
        for (int j = 0; j < count; j++) {
            const Vec2 from = nodes[i - 1] + step * static_cast<float>(j);
            hinge = AddSegment(root, from, from + step, hinge ? hinge->Get<Body>() : nullptr);
            if (!rope->firstHinge) rope->firstHinge = hinge;
        }
    }
    rope->lastHinge = hinge->sceneObject()->Add<HingeJoint>();
    // The mirrored anchor is the segment's other end, at +length / 2.
    rope->lastHinge->SetAnchor(-hinge->anchor());
    return rope;
}

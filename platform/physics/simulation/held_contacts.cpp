#include "platform/physics/simulation/held_contacts.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "platform/physics/simulation/body_proxy.h"
#include "platform/physics/simulation/convert.h"

namespace detail {
namespace {

/// The skin that the solver gives a polygon or an edge on each side, however thin it is: a pair that
/// touches and moves less than this in a step cannot pass through each other.
constexpr float heldMotion = b2_polygonRadius;

/// How far the shape reaches from its body's origin.
float Reach(const b2Fixture& fixture) {
    const b2Shape& shape = *fixture.GetShape();
    float reach = 0;
    const auto include = [&](const b2Vec2& point) { reach = std::max(reach, point.Length()); };
    switch (shape.GetType()) {
    case b2Shape::e_circle:
        include(static_cast<const b2CircleShape&>(shape).m_p);
        break;
    case b2Shape::e_edge: {
        const auto& edge = static_cast<const b2EdgeShape&>(shape);
        include(edge.m_vertex1);
        include(edge.m_vertex2);
        break;
    }
    case b2Shape::e_polygon: {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        for (int i = 0; i < polygon.m_count; ++i) include(polygon.m_vertices[i]);
        break;
    }
    default:
        return b2_maxFloat;
    }
    return reach + shape.m_radius;
}

/// At most how far any point of the shape has moved since the step began.
float MotionOf(b2Fixture& fixture) {
    b2Body& body = *fixture.GetBody();
    if (body.GetType() == b2_staticBody) return 0;
    const BodyProxy* proxy = BodyProxy::Of(body);
    if (!proxy) return b2_maxFloat;
    const Vec3 before = proxy->solverPose();
    const float turn = std::abs(body.GetAngle() - before.z);
    const float shift = glm::distance(FromSolver(body.GetPosition()), Vec2(before));
    return shift + (turn > 0 ? turn * Reach(fixture) : 0);
}

}  // namespace

void HeldContacts::Note(b2Contact& contact) {
    if (!contact.IsTouching() || !contact.IsEnabled()) return;
    if (MotionOf(*contact.GetFixtureA()) + MotionOf(*contact.GetFixtureB()) > heldMotion) return;
    contact.SetEnabled(false);
    held_.push_back(&contact);
}

void HeldContacts::Release() {
    // The solver destroys no contact between its solving and the end of its step.
    for (b2Contact* contact : held_) contact->SetEnabled(true);
    held_.clear();
}

}  // namespace detail

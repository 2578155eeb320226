#include "platform/physics/simulation/held_contacts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <box2d/box2d.h>

#include "platform/core/time.h"

namespace detail {
namespace {

/// The skin that the solver gives a polygon or an edge on each side, however thin it is: a pair
/// that touches and moves less than this in a step cannot pass through each other.
constexpr float heldMotion = b2_polygonRadius;

/// How far the shape reaches from its body's centre of mass.
float Reach(const b2Fixture& fixture) {
    const b2Shape& shape = *fixture.GetShape();
    const b2Vec2 center = fixture.GetBody()->GetLocalCenter();
    float reach = 0;
    const auto include = [&](const b2Vec2& point) {
        reach = std::max(reach, (point - center).Length());
    };
    switch (shape.GetType()) {
        case b2Shape::e_circle: include(static_cast<const b2CircleShape&>(shape).m_p); break;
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
        default: return b2_maxFloat;
    }
    return reach + shape.m_radius;
}

/// At most how fast a point of the shape turns about its body's centre of mass.
float TurningSpeed(const b2Fixture& fixture) {
    const float spin = std::abs(fixture.GetBody()->GetAngularVelocity());
    return spin > 0 ? spin * Reach(fixture) : 0;
}

/// Between two dynamic bodies the solver looks for a time of impact only where the game has asked
/// it to, for one that is continuous, and there it also pushes hard against one that a finger
/// presses in. Any other such pair it passes over all the same, but only after a look at both its
/// shapes and both its bodies at every stop of the step: held, it costs a glance.
bool NeverTimed(const b2Body& one, const b2Body& other) {
    return one.GetType() == b2_dynamicBody && other.GetType() == b2_dynamicBody &&
           !one.IsBullet() && !other.IsBullet();
}

bool NeverTimed(const b2Contact& contact) {
    return NeverTimed(*contact.GetFixtureA()->GetBody(), *contact.GetFixtureB()->GetBody());
}

}  // namespace

void HeldContacts::Begin(b2World& world) {
    unswept_ = &world;
}

void HeldContacts::Note(b2Contact& contact) {
    if (unswept_) HoldApart(*std::exchange(unswept_, nullptr));
    if (!contact.IsTouching() || !contact.IsEnabled()) return;
    const b2Fixture& a = *contact.GetFixtureA();
    const b2Fixture& b = *contact.GetFixtureB();
    const b2Body& one = *a.GetBody();
    const b2Body& other = *b.GetBody();
    if (one.GetType() == b2_dynamicBody && other.GetType() == b2_dynamicBody) {
        if (NeverTimed(one, other)) Hold(contact);
        return;
    }

    // Their speeds are those that the solver has just moved them by. What it has done besides to
    // hold them apart only pushes them apart.
    const float speed = (other.GetLinearVelocity() - one.GetLinearVelocity()).Length();
    if ((speed + TurningSpeed(a) + TurningSpeed(b)) * Time::fixedDeltaTime > heldMotion) return;
    Hold(contact);
}

void HeldContacts::HoldApart(b2World& world) {
    // The solver has brought every contact up to date before it solves the first, and those of two
    // dynamic bodies that are not continuous it does not touch again in the step: what is apart
    // now stays apart, and is solved for nothing. Such a pair stays held after the step too, and so
    // costs this look a glance as well while its bodies sleep: only the solver looks at a pair that
    // does not touch, and it brings it up to date, which gives it back, before anything else.
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsEnabled() && !contact->IsTouching() && NeverTimed(*contact))
            contact->SetEnabled(false);
    }
}

void HeldContacts::Hold(b2Contact& contact) {
    contact.SetEnabled(false);
    held_.push_back(&contact);
}

void HeldContacts::Release() {
    // The solver destroys no contact between its solving and the end of its step.
    for (b2Contact* contact : held_) contact->SetEnabled(true);
    held_.clear();
    unswept_ = nullptr;
}

}  // namespace detail

/*
 * Builds a centre and a ring of bodies on springs, then keeps them and the owning object together.
 * BuildPoints fills points_ and restOffsets_ in step, centre first, and the other methods rely on
 * that order. Follow compares the object's position with followedTo_ to tell a move by the game
 * from the centre's own motion.
 */
#include "platform/physics/soft_body.h"

#include <cmath>

#include "platform/core/error.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics.h"
#include "platform/scene/template.h"

namespace {

constexpr int fewestRingPoints = 3;
/// The centre is heavy, so that the ring follows when the game steers it.
constexpr float centralMassShare = 0.5f;
/// The radii, as shares of the shorter half axis.
constexpr float centralRadius = 0.5f;
constexpr float ringRadius = 0.35f;

}  // namespace

void SoftBody::OnStart() {
    if (ringPoints < fewestRingPoints) throw ArgumentError("A soft body needs three ring points");
    Assemble([this] { BuildPoints(); });
}

void SoftBody::OnEnable() {
    if (holder_) holder_->SetActive(true);
}

void SoftBody::OnDisable() {
    if (holder_) holder_->SetActive(false);
}

void SoftBody::OnDestroy() {
    if (holder_) holder_->Destroy();
}

void SoftBody::BuildPoints() {
    holder_ = SceneObject::Create(sceneObject()->name + " Points");
    holder_->SetLayer(sceneObject()->layer());
    followedTo_ = sceneObject()->position2D();

    const float shorter = glm::min(size.x, size.y) / 2;
    // Inset by the circles' radius, so that they just reach the ellipse on its axes: at size 2 by
    // 2, shorter is 1, the ring lies at 0.65 and its circles reach 1.
    const Vec2 ring = size / 2.f - ringRadius * shorter;
    const Ref<Body> center = AddPoint({}, centralRadius * shorter, centralMassShare);
    const auto count = static_cast<float>(ringPoints);
    for (int i = 0; i < ringPoints; ++i) {
        AddPoint(ring * Math::Rotated({1, 0}, 360 * static_cast<float>(i) / count),
                 ringRadius * shorter, (1 - centralMassShare) / count);
    }

    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Ref<SceneObject> point = points_[i]->sceneObject();
        const auto addSpring = [&](const Ref<Body>& to) {
            const Ref<SpringJoint> spring = point->Add<SpringJoint>(to);
            spring->SetFrequency(stiffness);
            spring->SetDampingRatio(dampingRatio);
            spring->SetAutoConfigureDistance(false);
            return spring;
        };
        const Ref<SpringJoint> home = addSpring(center);
        // Anchored on the centre at the rest offset and with no length, this spring draws the
        // point to its resting place, which cannot turn because AddPoint freezes the centre's
        // rotation.
        home->SetConnectedAnchor(restOffsets_[i]);
        home->SetDistance(0);
        // Closes the ring without the centre at index 0: of 8 points, 1 is tied to 2 and 8 to 1.
        addSpring(points_[i % ringPoints + 1]);
        if (equipPoint) equipPoint(point);
    }
}

Ref<Body> SoftBody::AddPoint(Vec2 offset, float radius, float massShare) {
    const Ref<SceneObject> point =
        holder_->AddChild(isReady() ? "Point" : "Center", followedTo_ + offset);
    const Ref<Body> body = point->Add<Body>();
    body->SetMass(mass * massShare);
    body->SetGravityScale(gravityScale);
    body->SetDrag(drag);
    body->SetRotationFrozen(true);

    const Ref<Collider> circle = point->Add<CircleCollider>(radius);
    // At the default size the circles overlap at rest, and colliding would push them apart. The
    // new point is not in points_ yet, so each pair is met once.
    for (const Ref<Body>& earlier : points_)
        Physics::IgnoreCollision(circle, earlier->Get<Collider>());
    points_.push_back(body);
    restOffsets_.push_back(offset);
    return body;
}

void SoftBody::Follow() {
    if (!centralBody()) return;

    const Ref<SceneObject> center = centralBody()->sceneObject();
    if (sceneObject()->position2D() != followedTo_) {
        // Measured from the centre rather than followedTo_, so that the centre lands on the object
        // whatever way it has drifted since.
        const Vec3 shift(sceneObject()->position2D() - center->position2D(), 0);
        for (const Ref<Body>& point : points_) point->sceneObject()->Translate(shift);
    }
    sceneObject()->SetPosition(center->position2D());
    followedTo_ = sceneObject()->position2D();
}

void SoftBody::AddForce(Vec2 force) {
    for (const Ref<Body>& point : points_) point->AddForce(force * (point->mass() / mass));
}

Vec2 SoftBody::DisplacementAt(Vec2 offset) const {
    if (!centralBody()) return {};

    // Each point has its say by the inverse fourth power of its distance, so dents stay local.
    constexpr float softening = 1e-4f;
    const Vec2 center = centralBody()->sceneObject()->position2D();
    Vec2 sum{};
    float weights = 0;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const Vec2 away = offset - restOffsets_[i];
        // Keeps the weight finite on a point's own rest offset: there it is about 1e8, against
        // about 1 for a point at distance 1, so that point decides alone.
        const float squared = glm::dot(away, away) + softening;
        const float weight = 1 / (squared * squared);
        sum += weight * (points_[i]->sceneObject()->position2D() - center - restOffsets_[i]);
        weights += weight;
    }
    return sum / weights;
}

/*
 * Waits for the trap or cage above it to open, and then throws its own children about as pieces.
 * Burst collects them in pieces_, lets the subclass loosen what else hangs together, switches off
 * the remains of the whole obstacle, and goes on with one of two routines. Tumble leaves the
 * movement to physics and fades each piece that has slowed down; Fall moves the pieces itself for
 * a fixed time.
 */
#include "game/obstacles/traps/break_apart.h"

#include <algorithm>

#include "game/foundation/layers.h"
#include "game/obstacles/traps/trap_base.h"
#include "platform/core/random.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace {

constexpr float secondsBetweenChecks = 1;
constexpr float restingSpeed = 1;
constexpr float fadeSeconds = 1;
constexpr float fallSeconds = 5;
/// So light that it hinders nobody.
constexpr float pieceMass = 0.1f;
constexpr float pieceDrag = 0.6f;
constexpr float pieceGravity = 2;
/// What the drawings leave free for their shadows, on both sides together.
constexpr float shadowMargin = 0.16f;

}  // namespace

void BreakApart::OnStart() {
    parent_ = sceneObject()->GetInParents<TrapBase>();
    // Without a TrapBase above it, nothing ever starts the burst.
    if (parent_) parent_->onOpened.Subscribe(this, [this] { StartRoutine(Burst()); });
}

Routine BreakApart::Burst() {
    co_await Seconds(delay);
    pieces_ = sceneObject()->children();
    // Has to come between its neighbours. The pieces are already collected, so that a trap can add
    // its door to them, and the remains are still on: a cage's pieces are children of the frame
    // that is about to be switched off, and would vanish with it if Loosen did not move them out
    // first.
    Loosen();
    for (const auto& remains : prevColliderHolder) remains->SetActive(false);
    StartRoutine(usePhysics ? Tumble() : Fall());
}

Vec2 BreakApart::VelocityAt(Vec2 point) const {
    // Only the direction depends on the place, not the speed. A piece at the object's own position
    // flies straight up at 10 from the origin (0, -2) of a trap, and straight down at 10 from the
    // (0, 2) of a cage.
    return Math::Normalized(point - (sceneObject()->position2D() + origin_)) * force;
}

Routine BreakApart::Tumble() {
    for (const auto& piece : pieces_) {
        const auto collider = piece->Get<Collider>();
        collider->SetEnabled(true);
        const auto body = piece->GetOrAdd<Body>();
        body->SetMass(pieceMass);
        body->SetDrag(pieceDrag);
        body->SetGravityScale(pieceGravity);
        // Measured from the collider's middle, as a drawing need not be centred on its object's
        // position.
        body->SetVelocity(VelocityAt(collider->bounds().center()));
        body->SetAngularVelocity(Random::Range(-angularForce, angularForce));
    }

    // A copy, which shrinks as pieces slow down, so that each gets one fade. pieces_ stays whole
    // for the wait below. The first check comes after a second, when the pieces are well under
    // way.
    for (auto moving = pieces_; !moving.empty();) {
        co_await Seconds(secondsBetweenChecks);
        std::erase_if(moving, [](const Ref<SceneObject>& piece) {
            if (glm::length(piece->Get<Body>()->velocity()) >= restingSpeed) return false;
            Tween::Fade(piece->Get<SpriteRenderer>(), 0, fadeSeconds)
                .SetEase(Ease::Linear)
                .OnComplete([piece] { piece->SetActive(false); });
            return true;
        });
    }
    // The last fades are still running when the loop ends.
    co_await Until([this] {
        return std::ranges::none_of(pieces_, [](const auto& piece) { return piece->activeSelf(); });
    });
    OnSettled();
}

Routine BreakApart::Fall() {
    struct Flight {
        Ref<SceneObject> piece;
        Vec2 velocity;
        float spin;
    };
    std::vector<Flight> flights;
    for (const auto& piece : pieces_) {
        flights.push_back(
            {piece, VelocityAt(piece->position2D()), Random::Range(-angularForce, angularForce)});
    }

    for (float activeTime = 0; activeTime < fallSeconds;) {
        co_await NextFrame();
        // A suspended frame moves nothing and does not count towards the five seconds.
        if (isSuspended()) continue;
        const float seconds = Time::deltaTime();
        for (auto& [piece, velocity, spin] : flights) {
            velocity += Physics::gravity() * seconds;
            piece->Translate({velocity * seconds, 0});
            piece->SetAngle(piece->angle() + spin * seconds);
        }
        activeTime += seconds;
    }
    // Takes the pieces with it, a cage's too, since Loosen has put them under this object.
    parent_->sceneObject()->SetActive(false);
}

void TrapBreakApart::Loosen() {
    if (!door) return;
    for (const auto& joint : parent_->sceneObject()->GetAllInChildren<Joint>())
        joint->SetEnabled(false);
    door->GetInChildren<Collider>()->SetEnabled(false);
    if (usePhysics) return;
    // From here on Fall moves the door like any other piece, and physics must not pull at it as
    // well. With physics it stays an ordinary body and drops by itself.
    door->Get<Body>()->SetKinematic(true);
    pieces_.push_back(door);
}

void TrapBreakApart::OnSettled() {
    // A cage keeps the empty default instead, so its object stays on after the last piece has
    // faded.
    parent_->sceneObject()->SetActive(false);
}

void CageBreakApart::Loosen() {
    // Out of the frame, which is falling.
    sceneObject()->SetParent(parent_->sceneObject());
    if (usePhysics || !chain) return;
    for (const auto& hinge : chain->GetAllInChildren<HingeJoint>()) hinge->SetEnabled(false);
}

void AddDebris(const Ref<SceneObject>& visual, const char* sprite, Vec2 position, int order) {
    const auto piece = visual->AddChild("Piece", position);
    piece->SetLayer(Layers::PHYSICS_OBJECT);
    const auto picture = piece->Add<SpriteRenderer>(sprite, order);
    picture->SetSortingLayer(SortingLayers::foreground);
    const Rect bounds = picture->sprite().bounds();
    // The margin takes 0.08 off each side: a drawing of 0.6 by 2 gets a box of 0.44 by 1.84 round
    // the same middle. Tumble switches the box on, while Fall leaves it off, so that the pieces
    // pass through everything.
    piece->Add<BoxCollider>(bounds.size() - shadowMargin, bounds.center())->SetEnabled(false);
}

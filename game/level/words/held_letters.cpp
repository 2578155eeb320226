#include "game/level/words/held_letters.h"

#include <utility>

#include "game/level/verozero/verozero.h"
#include "platform/core/time.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

namespace {

constexpr float patienceSeconds = 1;
/// One that is pushed for this long is not getting out, whatever holds it.
constexpr float pushedSeconds = 3;

/// What a Verozero makes the letters near it heed.
bool IsVerozero(const Collider& collider) {
    return collider.sceneObject()->tag == Verozero::collisionOptimizerTag;
}

}  // namespace

void HeldLetters::Enter(const Collider& other) {
    if (!IsVerozero(other)) return;
    verozeros_.insert(&other);
    std::erase_if(letters_, [](const auto& letter) { return letter.second.boxes == 0; });
}

void HeldLetters::Exit(const Collider& other) {
    verozeros_.erase(&other);
    // Its object may be on its way out, so only its entry is looked up.
    const auto box = boxes_.find(&other);
    if (box == boxes_.end()) return;
    const auto letter = letters_.find(box->second);
    boxes_.erase(box);
    if (letter != letters_.end() && --letter->second.boxes == 0) {
        letter->second.heldSeconds = 0;
        letter->second.leftAt = Time::time();
    }
}

bool HeldLetters::ShouldPush(const Collider& box, const Body& body, Vec2 way) {
    Letter& letter = letters_[&body];
    if (boxes_.try_emplace(&box, &body).second) ++letter.boxes;
    // Each of its boxes is pushed as before, but whether it is held is told once a step.
    if (std::exchange(letter.heardInStep, step_) == step_) return !letter.letBe;

    if (!verozeros_.empty()) {
        letter.heldSeconds = 0;
        letter.pushedSince.reset();
        letter.letBe = false;
        return true;
    }
    if (letter.letBe) return false;
    // A letter that the push bounces out of the zone, and that falls straight back, is pushed as
    // long as one that never leaves.
    const double now = Time::time();
    if (!letter.pushedSince || (letter.leftAt && now - *letter.leftAt >= patienceSeconds))
        letter.pushedSince = now;
    letter.leftAt.reset();
    const bool held = glm::dot(body.velocity(), Math::Normalized(way)) < heldSpeed_;
    letter.heldSeconds = held ? letter.heldSeconds + Time::fixedDeltaTime : 0;
    letter.letBe =
        letter.heldSeconds >= patienceSeconds || now - *letter.pushedSince >= pushedSeconds;
    return !letter.letBe;
}

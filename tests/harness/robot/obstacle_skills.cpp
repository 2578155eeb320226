#include "game/level/goal/goal.h"
#include "game/level/verozero/verozero.h"
#include "game/obstacles/bubbles/bubble_object.h"
#include "game/obstacles/crystals/consonant_crystal.h"
#include "game/obstacles/props/treasure_chest.h"
#include "game/obstacles/traps/cage.h"
#include "game/obstacles/traps/letter_trap.h"
#include "game/obstacles/traps/rope_with_lock.h"
#include "game/obstacles/traps/trap.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "tests/harness/robot/robot.h"
#include "tests/harness/robot/skills.h"

namespace {

constexpr double secondsToSettle = 0.5;
constexpr float mouthSize = 3;

/// A spot on it that nothing covers, where the screen shows it now.
std::optional<Target> SpotOn(const Ref<SceneObject>& thing) {
    for (const Vec2 offset : {Vec2(0), Vec2(0, -1), Vec2(-1.2f, 0), Vec2(1.2f, 0), Vec2(0, 1)}) {
        const Target spot = Target::AtWorldPoint(thing->position2D() + offset);
        if (spot.IsReachable() && spot.Touched() && spot.Touched()->IsWithin(thing)) return spot;
    }
    return std::nullopt;
}

/// Goes to see it, and finds a spot on it that nothing covers.
std::optional<Target> Approach(Robot& robot, const Ref<SceneObject>& thing) {
    Vec2 lastSeen = thing->position2D();
    if (!robot.BringIntoView([&] { return thing ? lastSeen = thing->position2D() : lastSeen; }))
        return std::nullopt;
    robot.harness.RunFor(secondsToSettle);
    if (!thing) return std::nullopt;
    return SpotOn(thing);
}

/// Taps the first T that wants it. `targetOf` gives the part to tap, or nothing.
template <class T, class TargetOf>
bool TapOne(Robot& robot, TargetOf targetOf) {
    for (const auto& obstacle : SceneObject::FindAll<T>()) {
        const Ref<SceneObject> target = targetOf(*obstacle);
        if (!target || robot.IsPostponed(obstacle)) continue;
        if (const auto spot = Approach(robot, target)) {
            robot.TryTap(*spot);
            robot.harness.RunFor(secondsToSettle);
        } else {
            robot.Postpone(obstacle, 3);
        }
        return true;
    }
    return false;
}

/// Drags a half through the open air to its side of the other, which it comes up to last.
void Join(Robot& robot, const Ref<BubbleObject>& half, const Ref<BubbleObject>& partner) {
    const auto spot = Approach(robot, half->sceneObject());
    if (!spot || !half || !partner) return;
    const float side = half->wantRightNeighbour == partner ? -1 : 1;
    const Vec2 clearance =
        (half->wordCollider->size() + partner->wordCollider->size()) / 2.f + Vec2(0.8f);

    robot.harness.FingerDown(*spot);
    robot.harness.RunFrames();
    std::ignore = robot.harness.RunUntil(
        [&] {
            if (!half || !partner || !half->isFree()) return true;
            const Vec2 there = partner->sceneObject()->position2D();
            const Vec2 offset = half->sceneObject()->position2D() - there;
            Vec2 aim{side, 0};
            if (offset.x * side < 1.5f) {
                // From the wrong side, it has to pass over or under.
                aim.y = Math::Sign(offset.y + 0.5f) * (clearance.y + 0.5f);
                aim.x = glm::abs(offset.y) > clearance.y ? side * clearance.x : offset.x;
            }
            const Vec2 finger = there + offset + Math::ClampLength(aim - offset, 3);
            robot.harness.FingerMove(
                Target::AtWorldPoint(Camera::main()->visibleRect().ClosestPoint(finger)));
            return false;
        },
        8);
    robot.harness.FingerUp();
    robot.harness.RunFor(1);
}

/// A box that has been shoved into the mouth of the straw keeps everybody out. Opened, it has no
/// body any more.
bool BlocksTheStraw(const LetterTrap& box) {
    const auto collider = box.sceneObject()->Get<Collider>();
    return Goal::instance->allKeywordsFound && collider && collider->isEnabled() &&
           collider->bounds().Overlaps(
               Rect::FromCenter(Goal::instance->mouth->position2D(), Vec2(mouthSize)));
}

}  // namespace

bool FreeCaptives(Robot& robot) {
    // Who is inside a trap that is still shutting is not yet held, and may cover all of its touch
    // area: once it has shut, a finger touches through them.
    for (const auto& trap : SceneObject::FindAll<Trap>()) {
        if (trap->isClosing() && !trap->IsSolved() && !SpotOn(trap->touchableArea)) {
            std::ignore = robot.harness.RunUntil([&] { return !trap || !trap->isClosing(); }, 1);
            break;
        }
    }
    const auto sprung = [](const Trap& trap) {
        return trap.IsTriggered() && !trap.IsSolved() ? trap.touchableArea : nullptr;
    };
    const auto shut = [](const Cage& cage) {
        return cage.IsSolved() ? nullptr : cage.sceneObject();
    };
    return IsPlayingLevel() && (TapOne<Trap>(robot, sprung) || TapOne<Cage>(robot, shut));
}

bool OpenRopeLocks(Robot& robot) {
    return IsPlayingLevel() && TapOne<RopeWithLock>(robot, [](const RopeWithLock& rope) {
               return rope.lockOpen() ? nullptr : rope.cageLock;
           });
}

bool OpenLetterTraps(Robot& robot) {
    const bool isThorough = IsBeingThorough(robot);
    return IsPlayingLevel() && TapOne<LetterTrap>(robot, [&](const LetterTrap& box) {
               return box.IsSolved() || !(isThorough || BlocksTheStraw(box)) ? nullptr
                                                                             : box.touchableArea;
           });
}

bool OpenChests(Robot& robot) {
    return IsBeingThorough(robot) && TapOne<TreasureChest>(robot, [](const TreasureChest& chest) {
               return chest.opened() ? nullptr : chest.sceneObject()->child(0);
           });
}

bool BreakCrystals(Robot& robot) {
    return IsBeingThorough(robot) &&
           TapOne<ConsonantCrystal>(robot, std::mem_fn(&ConsonantCrystal::touchTarget));
}

bool MergeBubbles(Robot& robot) {
    if (!IsBeingThorough(robot)) return false;
    const auto halves = SceneObject::FindAll<BubbleObject>();
    for (const auto& half : halves) {
        const auto partner =
            half->wantRightNeighbour ? half->wantRightNeighbour : half->wantLeftNeighbour;
        if (!partner || !half->isFree() || !partner->isFree() || robot.IsPostponed(half)) continue;
        Join(robot, half, partner);
        // If this one would not go, the other may.
        if (half) robot.Postpone(half, 1);
        return true;
    }
    // They are still growing, or blinking.
    if (!halves.empty()) robot.harness.RunFor(secondsToSettle);
    return !halves.empty();
}

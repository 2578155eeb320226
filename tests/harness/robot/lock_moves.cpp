/*
 * Works the three kinds of lock with one finger: carrying a key to a keyhole in two of them, and
 * tracing a stroke in the third. Every move puts the finger down, runs frames so that the game can
 * follow it, and lifts it again through LetGo, except CarryKey, whose callers must let go
 * themselves. SolveLock tries the moves in turn and always answers rightly.
 */
#include "tests/harness/robot/lock_moves.h"

#include "game/locks/lock_manager.h"
#include "game/locks/padlock/plate_lock.h"
#include "game/locks/padlock/plate_lock_key.h"
#include "game/locks/padlock/plate_lock_keyhole.h"
#include "game/locks/spinner/data.h"
#include "game/locks/spinner/key.h"
#include "game/locks/spinner/key_hole.h"
#include "game/locks/writing/character.h"
#include "tests/harness/robot/robot.h"
#include "tests/harness/robot/skills.h"

using Tamrion::SpinnerLock::Data;
using Tamrion::SpinnerLock::Key;
using Tamrion::SpinnerLock::KeyHole;
using Tamrion::WritingLock::Character;

namespace {

constexpr int carryFrames = 30;

// The frame after lifting lets the game take in the release before the next move begins.
void LetGo(Harness& harness) {
    harness.FingerUp();
    harness.RunFrames();
}

}  // namespace

// The locks lie on an overlay, where positions are screen points.
void CarryKey(Harness& harness, const Ref<SceneObject>& key, const Ref<SceneObject>& tip,
              const Ref<SceneObject>& keyhole) {
    Vec2 finger = key->position2D();
    harness.FingerDown(Target::AtScreenPoint(finger));
    harness.RunFrames();
    // Each step covers an equal share of the gap still left between tip and keyhole, measured
    // afresh. With a gap of 300, the first step is 300 / 30 = 10, and if the tip keeps up the next
    // is 290 / 29 = 10. The last step covers all that remains, which makes up for any lag.
    for (float left = carryFrames; left > 0; left--) {
        finger += (keyhole->position2D() - tip->position2D()) / left;
        harness.FingerMove(Target::AtScreenPoint(finger));
        harness.RunFrames();
    }
}

bool AnswerPadlock(Harness& harness, bool rightly) {
    const auto padlock = SceneObject::FindAny<PlateLock>();
    if (!padlock || !padlock->key->isActiveAndEnabled() || !Target(padlock->key).IsReachable())
        return false;
    for (const auto& keyhole : padlock->keyholes()) {
        // Takes the first enabled keyhole whose correctness matches the request, so a wrong answer
        // can be given on purpose.
        if (!keyhole->isEnabled || keyhole->isCorrectAnswer != rightly) continue;
        CarryKey(harness, padlock->key->sceneObject(), padlock->key->tip, keyhole->sceneObject());
        LetGo(harness);
        return true;
    }
    return false;
}

bool AnswerSpinnerLock(Harness& harness, bool rightly) {
    for (const auto& key : SceneObject::FindAll<Key>()) {
        const bool isRight = key->assignedWord() == Data::current().puzzle.front();
        // Keys that are not idle are passed over, so there is no move while none is at rest.
        if (key->state() != Key::State::Idle || isRight != rightly) continue;
        CarryKey(harness, key->sceneObject(), key->keyTip,
                 SceneObject::FindAny<KeyHole>()->sceneObject());
        LetGo(harness);
        return true;
    }
    return false;
}

bool TraceStroke(Harness& harness, int mostPoints) {
    const auto character = SceneObject::FindAny<Character>();
    if (!character || character->isComplete() || !Target(character).IsReachable()) return false;
    const auto region = character->sceneObject()->parent();
    const auto path = character->path();
    harness.FingerDown(character);
    harness.RunFrames();
    // Noted before the finger moves, so that the trace ends at the first point belonging to
    // another stroke.
    const int stroke = character->target().stroke;
    // Starts at the character's current target, so a stroke left halfway is taken up from there.
    // The character is tested on each pass because it may vanish while frames run.
    for (int i = character->targetIndex();
         character && i < std::ssize(path) && path[i].stroke == stroke && mostPoints-- > 0; i++) {
        harness.FingerMove(Target::AtScreenPoint(region->TransformPoint(Vec3(path[i].point, 0))));
        harness.RunFrames(2);
    }
    LetGo(harness);
    return true;
}

bool SolveLock(Robot& robot) {
    if (!LockManager::isLockShowing()) return false;
    // Between moves there is nothing to do but wait.
    AnswerPadlock(robot.harness) || AnswerSpinnerLock(robot.harness) || TraceStroke(robot.harness);
    return true;
}

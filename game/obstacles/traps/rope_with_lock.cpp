/*
 * Builds a rope with a padlock at its last point and lets the rope go once the padlock's puzzle is
 * solved. A touch on the padlock starts the test, whose result comes back through LockUpdate, and
 * a solved one leads to Open. BuildRopeLock fills in the fields that OnStart and Open rely on, so
 * it has to set the vowel and the padlock before the object starts.
 */
#include "game/obstacles/traps/rope_with_lock.h"

#include "game/foundation/current_language.h"
#include "game/foundation/layers.h"
#include "game/foundation/verozero_helper.h"
#include "game/level/file/level_piece.h"
#include "game/locks/lock_manager.h"
#include "game/obstacles/props/rope.h"
#include "game/obstacles/touch_area.h"
#include "game/obstacles/traps/trap_padlock.h"
#include "game/save/curriculum/test_results.h"
#include "platform/input/touches.h"
#include "platform/physics/joints.h"
#include "platform/render/sprite_renderer.h"

namespace {
constexpr Vec2 fallOffForce{160, 800};
constexpr float secondsUntilLockIsGone = 6;
}  // namespace

void RopeWithLock::OnStart() {
    SetVowel(keyholeVocal);
    InitTest(TestType::WritingLock);
    Touches::onTouchStart.Subscribe(this, [this](const Touch& touch) {
        if (cageLock && touch.pickedObject && touch.pickedObject->IsWithin(cageLock))
            TriggerRopeWithLock();
    });
}

void RopeWithLock::TriggerRopeWithLock() {
    // The padlock can still be touched while it falls, and this keeps the puzzle from coming back.
    if (lockOpen_) return;
    LockManager::instance->StartTest(*this,
                                     [self = Ref<RopeWithLock>(this)](const ITestResult& result) {
                                         // The rope may be gone by the time the test reports, so
                                         // the callback checks its reference first.
                                         if (self) self->LockUpdate(result.solved);
                                     });
}

void RopeWithLock::LockUpdate(bool lockStatus) {
    // An unsolved test leaves this false, so another touch can start the puzzle again.
    lockOpen_ = lockStatus;
    LockManager::instance->HideTest(currentTestType);
    if (lockOpen_) Open();
}

void RopeWithLock::Open() {
    if (makeLockFalloff) {
        // The hinge has to let go first, or it would hold the padlock against the push.
        cageLockHinge->SetEnabled(false);
        cageLock->Get<Body>()->AddForce(fallOffForce);
        cageLock->DestroyAfter(secondsUntilLockIsGone);
    }
    const auto rope = sceneObject()->GetInChildren<Rope>();
    // The assignment also yields false, so one expression clears the rope's flag and switches its
    // hinge off.
    if (unlockFirstSegment) rope->firstHinge->SetEnabled(rope->HangFirstSegment = false);
    if (unlockLastSegment) rope->lastHinge->SetEnabled(rope->HangLastSegment = false);
}

void BuildRopeLock(const LevelPiece& piece) {
    const std::vector<Vec2>& nodes = piece.source.points;
    // The two pegs and the padlock need a first and a last point.
    if (nodes.size() < 2) piece.source.Fail("it must be a polyline");
    BuildRope(piece.object->AddChild("Rope"), nodes);
    for (const Vec2 end : {nodes.front(), nodes.back()})
        piece.object->AddChild("Peg", end)->Add<SpriteRenderer>("obstacles/rope/peg", 2);

    const auto lock = piece.object->Add<RopeWithLock>();
    lock->keyholeVocal = piece.properties.String("vowel", "a");
    // The lock screen has the child write this vowel, so somebody must eat it.
    if (VerozeroHelper::GetVerozeroKeyByVowel(lock->keyholeVocal, CurrentLanguage()).empty())
        piece.source.Fail(fmt::format("\"{}\" is not a vowel to write", lock->keyholeVocal));
    // It hangs at the last point, the end that unlockLastSegment releases by default.
    lock->cageLock = piece.object->AddChild("Padlock", nodes.back());
    lock->cageLock->SetLayer(Layers::TRANSPARENT_FX);
    AddPadlockPicture(lock->cageLock);
    AddTouchArea(lock->cageLock, "Touch", {2.6f, 2.6f}, {0, -0.6f});
    lock->cageLock->Add<Body>();
    lock->cageLockHinge = lock->cageLock->Add<HingeJoint>();
}

/*
 * Admits one key at a time and judges it against the first word of the puzzle. A right key stays
 * in slottedKey_, which keeps others out once the lock is open.
 */
#include "game/locks/spinner/key_hole.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/locks/spinner/data.h"
#include "game/locks/spinner/key.h"
#include "game/locks/spinner/spinner_lock.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics/image.h"

namespace Tamrion::SpinnerLock {
namespace {

constexpr float cooldownSeconds = 2;
constexpr float pushDepth = 25;
constexpr float pushSeconds = 0.5f;

}  // namespace

bool KeyHole::ContainsPoint(Vec3 worldPoint) const {
    return Get<UiRect>()->ContainsWorldPoint(worldPoint);
}

bool KeyHole::InsertKey(const Ref<Key>& key) {
    if (slottedKey_ || Time::time() < blockedUntil_) return false;
    slottedKey_ = key;
    slottedGraphic->SetEnabled(true);
    return true;
}

void KeyHole::RemoveKey(const Ref<Key>& key) {
    // After a wrong try LockKey has already emptied the keyhole when the key itself calls this on
    // leaving, and that second call must do nothing.
    if (slottedKey_ != key) return;
    slottedKey_ = {};
    slottedGraphic->SetEnabled(false);
}

bool KeyHole::LockKey() {
    if (!slottedKey_) return false;
    // Counted before the judgement, so the score of a solved lock includes the winning attempt.
    Data::current().IncrementNumberOfAttempts();
    if (slottedKey_->assignedWord() != Data::current().puzzle.front()) {
        RemoveKey(slottedKey_);
        // The other keys can still be dragged while the wrong one is being spat out. A miss at 10
        // seconds keeps them out until 12.
        blockedUntil_ = Time::time() + cooldownSeconds;
        return false;
    }
    slottedGraphic->SetSprite("locks/keys/turned");
    Tween::LocalMoveX(slottedGraphic->sceneObject(), -pushDepth, pushSeconds).SetRelative();
    ::SpinnerLock::Complete();
    AudioClipManager::Play(Sounds::UI_HUD_Cheers);
    return true;
}

}  // namespace Tamrion::SpinnerLock

/*
 * Ends a completed lock: the touches beyond the strokes go to the current profile, while the
 * shackle sounds, rises and then has the lock hidden as solved.
 */
#include "game/locks/writing/outcome.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/content/audio/audio_manager.h"
#include "game/locks/writing/ui_writing_lock.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/save_manager.h"
#include "platform/tween/tween.h"

namespace Tamrion::WritingLock {
namespace {
constexpr float openSeconds = 0.6f;
}

void ProgressTracker::OnComplete() {
    // Three touches for strokes 0 and 1 give 3 - 2 = 1.
    SaveManager::currentProfile()->curriculum.writingLockProgress.AddCompletionInfo(touchCount_ -
                                                                                    pathCount_);
}

void UnlockAnimation::OnComplete() {
    AudioClipManager::Play(Sounds::UI_Locks_Unlock);
    Audio::AudioManager::Play(unlockSound);
    Tween::LocalMoveY(sceneObject(), verticalDistance, duration);
    // Hide destroys the lock's objects, so it waits for the lift and a pause, 0.2 + 0.6 seconds by
    // default.
    CallAfterRealTime(this, duration + openSeconds,
                      [ui = sceneObject()->GetInParents<UIWritingLock>()] { ui->Hide(true); });
}

}  // namespace Tamrion::WritingLock

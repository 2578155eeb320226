/*
 * Runs the lock's screen from opening to report. Show prepares the shared puzzle data and builds
 * the screen under the instance, OnUpdate adds up the time spent, and Hide destroys the screen and
 * hands the result to whoever opened it.
 */
#include "game/locks/spinner/spinner_lock.h"

#include "game/content/narration/asset_bundle_sound_loader.h"
#include "game/locks/spinner/data.h"
#include "game/locks/spinner/spinner_lock_template.h"
#include "game/save/curriculum/test_results.h"
#include "platform/scene/resources.h"

using Tamrion::SpinnerLock::Data;

void SpinnerLock::Show(const std::string& testID, TestCallback onFinished) {
    if (!instance || isShowing()) return;
    instance->onFinished_ = std::move(onFinished);
    Data& data = Data::current();
    data.activeTestID = testID;
    // Must come before the words are loaded and the screen is built, since both use the puzzle.
    data.Init();
    Audio::AssetBundleSoundLoader::LoadWords(data.puzzle);
    instance->toggleParent_ =
        Resources::LoadTemplate(spinnerLockPath).Instantiate(instance->sceneObject());
    onShow.Raise();
}

void SpinnerLock::OnUpdate() {
    if (toggleParent_) Data::current().duration += Time::unscaledDeltaTime();
}

void SpinnerLock::Complete() {
    Data::current().OnComplete();
    onUnlocked.Raise();
}

void SpinnerLock::Hide(bool complete) {
    const Data& data = Data::current();
    if (!isShowing() || (!complete && data.isFinished)) return;
    // At once, so that none of its tweens gives another cue.
    instance->toggleParent_->DestroyNow();
    onHide.Raise();
    const auto result = data.result;
    result->duration = data.duration;
    // The callback is taken out before it is called, so it runs once and may itself open the lock
    // again.
    if (const auto report = std::exchange(instance->onFinished_, {})) report(*result);
}

// Returns true even for a solved lock, which Hide(false) leaves open.
bool SpinnerLock::CloseByBack() {
    if (!isShowing()) return false;
    Hide(false);
    return true;
}

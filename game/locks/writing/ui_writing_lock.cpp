/*
 * Opens the writing lock from its template, times it and closes it with a result that is shared by
 * all showings of the same test. toggleParent_ marks a showing: Show returns early while it is
 * set, and Hide and CloseByBack do nothing without it.
 */
#include "game/locks/writing/ui_writing_lock.h"

#include "game/foundation/ui/ui_fade.h"
#include "game/locks/keyhole/lock_screen.h"
#include "game/locks/writing/character.h"
#include "game/locks/writing/writing_lock_template.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/save_manager.h"
#include "platform/core/log.h"

using Tumo::UI::UIFade;

namespace Tamrion::WritingLock {

std::shared_ptr<WritingLockResult> UIWritingLock::ResultFor(const std::string& testID,
                                                            const std::string& text) {
    if (tests_.contains(testID)) return tests_.at(testID);
    const auto result = std::make_shared<WritingLockResult>(testID, false, text);
    // The caller's report still needs a result, so one is made without an id too, but it is
    // neither kept nor added to the curriculum.
    if (testID.empty()) {
        Log::Warning("Empty Test ID! No stats will be logged.");
    } else {
        tests_[testID] = result;
        SaveManager::currentProfile()->curriculum.AddTestResult(result);
    }
    return result;
}

void UIWritingLock::Show(const std::string& text, const std::string& testID,
                         TestCallback onComplete) {
    if (toggleParent_) return;
    if (text.empty()) throw ArgumentError("The writing lock needs something to write");
    duration_ = 0;
    onComplete_ = std::move(onComplete);
    result_ = ResultFor(testID, text);
    UIFade::Show([self = Ref<UIWritingLock>(this)] {
        if (self) self->Hide(false);
    });
    toggleParent_ = Resources::LoadTemplate(writingLockPath).Instantiate(sceneObject());
    toggleParent_->name = "CageLockUI";  // The console looks for it.
    controller_ = toggleParent_->Get<Controller>();
    // The solution is used instead of the text passed in, because a known test returns its stored
    // result with the earlier text.
    controller_->Initialize(WritingLockDataObject::Load()->GetBundle(result_->solution));
    onShow.Raise();
}

void UIWritingLock::Hide(bool success) {
    // After the last stroke a tap beside the lock or a back press changes nothing, so the unlock
    // animation can finish and close it as solved.
    if (!toggleParent_ || (!success && controller_->character->isComplete())) return;
    toggleParent_->DestroyNow();
    UIFade::Hide();
    // Taken out before the events are raised, so that a handler that calls Show does not have its
    // new result and callback cleared here.
    const auto result = std::exchange(result_, nullptr);
    const auto report = std::exchange(onComplete_, {});
    result->duration = duration_;
    if (success) result->Solve();
    (success ? onSuccess : onFailure).Raise();
    if (report) report(*result);
    onHide.Raise();
    if (const auto lockScreen = sceneObject()->GetInParents<LockScreen>())
        lockScreen->Exit(success);
}

bool UIWritingLock::CloseByBack() {
    if (!toggleParent_) return false;
    Hide(false);
    // True even when Hide has left a completed lock open.
    return true;
}

}  // namespace Tamrion::WritingLock

/*
 * Turns a screen into something that can be subscribed to. A subscription stores the manager and
 * the observer, shows the spinner and starts a timer; the timer shows the screen and calls
 * OnLaunch. The derived screen later ends through Complete or Error, which answer the stored
 * observer. One manager and one observer are held at a time, those of the latest launch.
 */
#include "family/shell/navigation/screen_controller.h"

#include "family/accounts/session/session.h"
#include "family/shell/family_manager.h"
#include "platform/async/delayed_call.h"
#include "platform/core/log.h"

Observable<ScreenController::Completion> ScreenController::Launch(Ref<ZevrinFamilyManager> manager,
                                                                  LaunchData data) {
    return Observable<Completion>::Create(
        [self = Ref<ScreenController>(this), manager, data](Observer<Completion> observer) {
            self->manager_ = manager;
            self->observer_ = observer;
            if (self->spinnerView) self->spinnerView->SetVisible(true);
            const DelayedCall timer = CallAfter(self, self->delay, [self, data] {
                const ScreenController& controller = *self;
                Log::Info("{} launched", NameOf(typeid(controller)));
                // What OnLaunch throws reaches the subscriber as an error instead of escaping into
                // the timer.
                try {
                    if (self->screen) self->screen->SetVisible(true);
                    self->OnLaunch(data);
                } catch (...) {
                    self->Error(std::current_exception());
                }
            });
            // Disposing stops a launch that is still waiting for its delay.
            return Disposable([timer] { timer.Cancel(); });
        });
}

void ScreenController::Complete(Completion status) {
    Log::Info("{} complete", NameOf(typeid(*this)));
    // Observers thus receive a record even from a screen that has nothing to say.
    if (!status) status = std::make_shared<ScreenCompletionDefault>();
    if (spinnerView) {
        spinnerView->SetVisible(false);
        spinnerView->sceneObject()->SetActive(false);
    }
    if (screen) screen->SetVisible(false);
    if (observer_) observer_->Answer(status);
}

void ScreenController::Error(std::exception_ptr error) {
    Log::Exception(error);
    // Works on a copy, so a handler may launch the screen again and replace observer_ during the
    // call. Before the first launch there is none, and the error is only logged.
    if (const auto observer = observer_) observer->OnError(error);
}

// Needs a launch first, since manager_ is set there.
SessionData& ScreenController::session() const {
    return manager_->Session->data;
}

IAnalytics& ScreenController::analytics() const {
    return *manager_->Analytics;
}

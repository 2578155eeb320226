/*
 * Moves the app between scenes under a spinner: cover, work, optional pause, uncover, destroy.
 * Start makes the object from its template and hands Run a task source, which Run settles as soon
 * as the work ends. A caller therefore waits for the work and not for the spinner's departure.
 */
#include "family/shell/navigation/scene_transitioner.h"

#include "platform/async/task_combinators.h"
#include "platform/async/wait.h"
#include "platform/core/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "services/views/spinners/canvas_group_view_animator.h"
#include "services/views/spinners/spinner_templates.h"
#include "services/views/spinners/spinner_view.h"

using namespace Quillnest::Views::Spinners;

namespace {

// Exceeds the animator's 0.3 seconds by 0.05, so the work begins after the spinner has had its
// time to appear.
constexpr float coverSeconds = 0.35f;
constexpr float uncoverSeconds = 0.3f;

// Also turns what the work throws before its first wait into a failed task.
Task<> Perform(SceneTransitioner::Work work, CancellationToken token, Progress progress) {
    co_await Seconds(coverSeconds, token);
    co_await work(token, progress);
}

}  // namespace

void SceneTransitioner::Build(Ref<SceneObject> root) {
    const auto spinner = root->AddChild("Spinner");
    BuildLargeSpinner(spinner);
    // Run waits the same time before it destroys the object; a longer duration here would be cut
    // off.
    spinner->Get<CanvasGroupViewAnimator>()->duration = uncoverSeconds;
    root->Add<SceneTransitioner>()->spinnerScreen_ = spinner->Get<SpinnerView>();
}

Task<> SceneTransitioner::Start(Work task, CancellationToken cancellationToken, Progress progress,
                                float pause) {
    const auto object = Resources::LoadTemplate(templatePath).Instantiate();
    // A load that replaces the other scenes would otherwise take this object with it, and Run
    // would end halfway.
    object->KeepAcrossLoads();
    const TaskSource<> done;
    object->Get<SceneTransitioner>()
        ->Run(std::move(task), std::move(cancellationToken), std::move(progress), pause, done)
        .Forget();
    return done.task();
}

Task<> SceneTransitioner::Start(std::string sceneName, float pause) {
    return Start([sceneName](auto...) { return Scenes::LoadAsync(sceneName)->task(); }, {}, {},
                 pause);
}

Task<> SceneTransitioner::Run(Work task, CancellationToken token, Progress progress, float pause,
                              TaskSource<> done) {
    // The work is cancelled by the caller or by the end of this object, whichever comes first.
    const auto either = CancellationSource::Linked({token, destroyToken()});
    spinnerScreen_->SetVisible(true, this);
    // Settled hands a failure back as a value instead of throwing, so the steps that remove the
    // spinner are still reached.
    const auto work = co_await Settled(Perform(task, either.token(), progress));
    if (work.failed()) Log::Exception(work.error());
    if (work.succeeded()) {
        done.Complete();
    } else {
        done.Fail(work.error());
        done.task().error();  // It is in the log already, should nobody be waiting.
    }

    // Only the object's own token counts from here on: a caller who cancels ends the work, but the
    // spinner still leaves in order.
    if (pause > 0) co_await Seconds(pause, destroyToken());
    // The object may have gone during the work or the pause, and the lines below use its members.
    if (!isAlive()) co_return;
    spinnerScreen_->SetVisible(false, this);
    co_await Seconds(uncoverSeconds, destroyToken());
    sceneObject()->Destroy();
}

#pragma once

#include <functional>
#include <string>

#include "platform/async/task.h"
#include "platform/scene/behaviour.h"

namespace Quillnest::Views::Spinners {
class SpinnerView;
}

/// Covers the screen with a spinner while the app moves to another scene, and then removes itself.
class SceneTransitioner final : public Behaviour {
public:
    using Work = std::function<Task<>(CancellationToken, Progress)>;

    static constexpr const char* templatePath = "SceneTransitioner";

    static void Build(Ref<SceneObject> root);

    /// Runs the work once the spinner is up. The result ends as the work does, and a failure has
    /// been logged by then; the spinner goes either way, `pause` seconds later.
    static Task<> Start(Work task, CancellationToken cancellationToken = {}, Progress progress = {},
                        float pause = 0);
    /// The same for work that is only to load a scene in place of the others.
    static Task<> Start(std::string sceneName, float pause = 0);

private:
    Task<> Run(Work task, CancellationToken token, Progress progress, float pause,
               TaskSource<> done);

    Ref<Quillnest::Views::Spinners::SpinnerView> spinnerScreen_;
};

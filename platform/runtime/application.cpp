/*
 * Holds the app's quitting, pause, focus and frame rate in one shared state, and tells behaviours
 * first and subscribers second when pause or focus changes.
 */
#include "platform/runtime/application.h"

#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/scene/life_cycle.h"
#include "platform/storage/preferences.h"

namespace {

struct State {
    bool quitting = false;
    bool paused = false;
    bool focused = true;
    int targetFrameRate = 60;
};

Static<State> state;

}  // namespace

void Application::Quit() {
    // This only sets a flag: Runtime::Run looks at it between frames, so the current one runs to
    // its end.
    state->quitting = true;
}
bool Application::isQuitting() {
    return state->quitting;
}
bool Application::isPaused() {
    return state->paused;
}
bool Application::isFocused() {
    return state->focused;
}

void Application::SetPaused(bool paused) {
    // The new value is stored before anyone is told, so handlers that ask isPaused already get it,
    // and a repeated call ends here without announcing anything.
    if (std::exchange(state->paused, paused) == paused) return;
    detail::LifeCycle::AnnouncePause(paused);
    Guarded([&] { onPause.Raise(paused); });
    // After everybody has had their say: an app in the background may be ended without warning.
    if (paused) Guarded(Preferences::Save);
}

void Application::SetFocused(bool focused) {
    if (std::exchange(state->focused, focused) == focused) return;
    detail::LifeCycle::AnnounceFocus(focused);
    Guarded([&] { onFocus.Raise(focused); });
}

int Application::targetFrameRate() {
    return state->targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    state->targetFrameRate = framesPerSecond;
}

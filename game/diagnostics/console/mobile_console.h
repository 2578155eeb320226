#pragma once

#include "platform/scene/behaviour.h"

namespace Tumo::Diagnostics {

/// The window that shows the log inside the game.
class MobileConsole final : public Behaviour {
public:
    static inline Ref<MobileConsole> instance;

    Ref<SceneObject> window;

    void Show(bool show);
    /// After a failed migration: sends the diagnostics, and tells the player that we know.
    static void TriggerAutomaticDiagnosticSubmission();

private:
    void OnCreate() override { instance = this; }
};

}  // namespace Tumo::Diagnostics

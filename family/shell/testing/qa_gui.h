#pragma once

#include <string>

#include "platform/core/static.h"
#include "platform/scene/behaviour.h"

class Gui;
class GuiOverlay;

/// Shows a tester the account, the version and the environment, over everything else. There is
/// one, on a root object that lasts for the run.
class QAGUI final : public Behaviour {
public:
    static inline Ref<QAGUI> instance;

    static bool Active() { return *active_; }
    static void SetActive(bool active) { *active_ = active; }

    /// What it shows.
    static std::string text();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnGui(Gui& gui);

    static inline Static<bool> active_;
    Ref<GuiOverlay> overlay_;
};

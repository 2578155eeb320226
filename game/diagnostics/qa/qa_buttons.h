#pragma once

#include <string>

#include "platform/scene/behaviour.h"

/// For a button that switches the current child's simple controls. Without a child it shows a
/// dash for the state, as the facts do, and does nothing.
class AccessibilityToggles final : public Behaviour {
public:
    void ToggleSimpleControlScheme();

private:
    void OnEnable() override { ShowState(); }
    void ShowState() const;
};

/// For a button that sends the diagnostics, once each time that it is shown. Its label tells how
/// that goes.
class SendDiagnosticsButton final : public Behaviour {
public:
    void OnClick();

private:
    void OnEnable() override;
    Routine SendRoutine();
    void Say(std::string text) const;

    bool hasBeenSent_ = false;
};

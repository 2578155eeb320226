#pragma once

#include "platform/core/event.h"
#include "platform/scene/behaviour.h"

class Verozero;

/// Looks once a second whether the child needs a hint, and asks for one now and then.
class HelpMonitor : public Behaviour {
protected:
    virtual void SetHelperParameters() = 0;
    virtual bool RequiresHelp() const = 0;
    virtual void AskForHelp() = 0;

    /// Both in real seconds.
    float helpCooldownTime = 0;
    double previousHelpTime = 0;

private:
    void OnStart() override;
    Routine Monitor();
};

/// Asks for a hand to tap Dora's cage for as long as she sits in it.
class DoraCageMonitor final : public HelpMonitor {
public:
    Ref<Verozero> dora;
    Ref<SceneObject> cage;

private:
    void SetHelperParameters() override;
    bool RequiresHelp() const override;
    void AskForHelp() override;
};

#pragma once

#include <string>

#include "game/foundation/suspension/suspension_manager.h"
#include "platform/scene/behaviour.h"

/// A behaviour that is in a suspension group for as long as it lives, and hears of each change.
class QuickSuspendBase : public Behaviour, public ISuspendable {
public:
    /// Set it before the behaviour is created.
    std::string suspensionKey = SuspensionManager::DEFAULT_KEY;

    bool isSuspended() const override { return isSuspended_; }
    void SetSuspended(bool suspended) override;

protected:
    /// An override calls these too.
    void OnCreate() override { SuspensionManager::Register(this, suspensionKey); }
    void OnDestroy() override { SuspensionManager::Unregister(this, suspensionKey); }

    virtual void OnSuspended() {}
    virtual void OnUnsuspend() {}

private:
    bool isSuspended_ = false;
};

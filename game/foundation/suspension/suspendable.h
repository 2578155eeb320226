#pragma once

/// Something that can stand still while a lock, an alert or a card covers the game. What that means
/// is its own business. It registers with the SuspensionManager.
class ISuspendable {
public:
    virtual bool isSuspended() const = 0;
    virtual void SetSuspended(bool suspended) = 0;

protected:
    ~ISuspendable() = default;
};

#pragma once

/// A piece of a level that is one of several alternatives. Its group keeps one of them.
class GroupableElement {
public:
    /// The group has gathered it, so it must not register by itself.
    virtual void NotifyGrouped() = 0;
    /// The group has chosen it.
    virtual void RegisterSelf() = 0;

protected:
    ~GroupableElement() = default;
};

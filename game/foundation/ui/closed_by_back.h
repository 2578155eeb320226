#pragma once

/// Implement this in a component that covers a place, such as a lock, the jigsaw or an enlarged
/// card. Going back closes it first, and leaves the place only when nothing is open.
class IClosedByBack {
public:
    /// Closes it as unsolved. False if it is not showing.
    virtual bool CloseByBack() = 0;

protected:
    ~IClosedByBack() = default;
};

#pragma once

#include <unordered_map>

#include "platform/core/ref.h"

namespace detail {

/// While one of these lives, a copy of a Ref to a planned object points at that object's copy,
/// even if the copy is yet to be made. That is how a subtree is copied with its wiring intact.
class Copying {
public:
    Copying();
    ~Copying();
    Copying(const Copying&) = delete;
    Copying& operator=(const Copying&) = delete;

    void Plan(const Object& original);

    static bool isActive() { return current_ != nullptr; }

    /// The anchor that the copy of this anchor's object has or will have; null if none is planned.
    static Anchor* CopyOf(Anchor* original);

private:
    static Copying* current_;
    std::unordered_map<Anchor*, Anchor*> copies_;
};

/// Whether a scene or template is being put together, its hooks held back.
bool IsAssembling();

}  // namespace detail

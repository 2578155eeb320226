#pragma once

#include <functional>
#include <memory>

#include "platform/core/ref.h"

/// Something that can be ended once, such as a subscription to a stream. Copies share it, and
/// dropping a copy ends nothing. It doubles as a group: disposing it disposes what was added.
class Disposable {
public:
    Disposable();
    explicit Disposable(std::function<void()> onDispose);

    bool isDisposed() const;
    void Dispose() const;

    /// Disposes `other` along with this one; at once if this one is disposed already.
    void Add(Disposable other) const;

    /// Disposes this when the owner ends.
    Disposable EndWith(const Ref<Object>& owner) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

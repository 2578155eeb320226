/*
 * Ends a state that the copies of a handle share: first the members, in the order they were added,
 * then its own callback.
 */
#include "platform/async/disposable.h"

#include <utility>
#include <vector>

#include "platform/async/cancellation.h"

struct Disposable::State {
    bool disposed = false;
    std::function<void()> onDispose;
    std::vector<Disposable> members;
};

Disposable::Disposable() : state_(std::make_shared<State>()) {}

Disposable::Disposable(std::function<void()> onDispose) : Disposable() {
    state_->onDispose = std::move(onDispose);
}

bool Disposable::isDisposed() const {
    return state_->disposed;
}

void Disposable::Dispose() const {
    // The flag is set before anything runs, so a member or callback that disposes this again
    // returns at once.
    if (std::exchange(state_->disposed, true)) return;
    // Taken out first: disposing may well destroy this handle.
    const auto members = std::exchange(state_->members, {});
    const auto onDispose = std::exchange(state_->onDispose, nullptr);
    for (const Disposable& member : members) member.Dispose();
    if (onDispose) onDispose();
}

void Disposable::Add(Disposable other) const {
    if (isDisposed()) return other.Dispose();
    // Members that ended by themselves are cleared out here, or a long-lived group would keep them
    // all.
    std::erase_if(state_->members, [](const Disposable& member) { return member.isDisposed(); });
    state_->members.push_back(std::move(other));
}

Disposable Disposable::EndWith(const Ref<Object>& owner) const {
    if (owner) {
        // The registration becomes a member, so disposing early also withdraws the callback from
        // the owner.
        Add(owner->destroyToken().OnCancelled([self = *this] { self.Dispose(); }));
    } else {
        Dispose();
    }
    return *this;
}

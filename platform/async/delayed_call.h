#pragma once

#include <functional>
#include <memory>

#include "platform/core/ref.h"

namespace detail {
struct PendingCall;
}

/// A call that is to be made later, in a later frame even for a delay of 0. It is dropped if its
/// owner is gone by then, so it may capture the owner's `this`. Deactivating the owner does not
/// drop it.
class DelayedCall {
public:
    DelayedCall() = default;
    explicit DelayedCall(std::weak_ptr<detail::PendingCall> call) : call_(std::move(call)) {}

    bool isPending() const;
    void Cancel() const;

private:
    std::weak_ptr<detail::PendingCall> call_;
};

/// In game time.
DelayedCall CallAfter(Ref<Object> owner, float seconds, std::function<void()> call);
DelayedCall CallAfterRealTime(Ref<Object> owner, float seconds, std::function<void()> call);

void CancelDelayedCalls(const Ref<Object>& owner);

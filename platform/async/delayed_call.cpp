/*
 * Makes a call in a later frame by leaving a waiter with the scheduler, which polls it until it is
 * over. Handles hold it weakly, so cancelling just marks it, and the scheduler frees it when it
 * sweeps.
 */
#include "platform/async/delayed_call.h"

#include "platform/async/scheduler.h"

using detail::Scheduler;

struct detail::PendingCall final : Waiter {
    void Poll(Wait::Moment moment) override {
        if (!owner) over = true;
        if (over || moment != wait.moment() || !wait.IsOver()) return;
        // Marked before the call, so that a call that throws is not made again.
        over = true;
        // A share in the owner keeps its memory valid until the call returns, even if the call
        // ends it.
        const auto inMemory = owner->weak_from_this().lock();
        call();
    }

    Ref<Object> owner;
    Wait wait;
    std::function<void()> call;
};

namespace {

DelayedCall Schedule(Ref<Object> owner, Wait wait, std::function<void()> call) {
    auto pending = std::make_shared<detail::PendingCall>();
    pending->owner = std::move(owner);
    pending->wait = std::move(wait);
    pending->call = std::move(call);
    Scheduler::Add(Scheduler::Kind::DelayedCall, pending);
    return DelayedCall(pending);
}

}  // namespace

bool DelayedCall::isPending() const {
    const auto call = call_.lock();
    return call && !call->over && call->owner;
}

void DelayedCall::Cancel() const {
    if (const auto call = call_.lock()) call->over = true;
}

DelayedCall CallAfter(Ref<Object> owner, float seconds, std::function<void()> call) {
    return Schedule(std::move(owner), Seconds(seconds), std::move(call));
}

DelayedCall CallAfterRealTime(Ref<Object> owner, float seconds, std::function<void()> call) {
    return Schedule(std::move(owner), RealSeconds(seconds), std::move(call));
}

void CancelDelayedCalls(const Ref<Object>& owner) {
    for (const auto& waiter : Scheduler::waiters(Scheduler::Kind::DelayedCall)) {
        // The cast relies on this list holding nothing but what Schedule adds.
        if (static_cast<detail::PendingCall&>(*waiter).owner == owner) waiter->over = true;
    }
}

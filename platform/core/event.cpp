#include "platform/core/event.h"

#include <algorithm>

#include "platform/core/copying.h"
#include "platform/core/error.h"

namespace detail {

struct EventBase::Subscriber {
    Ref<Object> owner;
    std::shared_ptr<const Handler> handler;
    MethodKey method;
    SubscriptionId id;
    bool wired;
};

namespace {

std::uint64_t lastSubscription = 0;

// A list is never changed once it is shared, which is what lets a raise walk it undisturbed.
template <class Subscriber, class Keep>
auto Filtered(const std::shared_ptr<const std::vector<Subscriber>>& subscribers, Keep keep) {
    auto kept = std::make_shared<std::vector<Subscriber>>();
    if (!subscribers) return kept;
    kept->reserve(subscribers->size() + 1);
    for (const Subscriber& subscriber : *subscribers) {
        if (subscriber.owner && keep(subscriber)) kept->push_back(subscriber);
    }
    return kept;
}

}  // namespace

EventBase::EventBase(const EventBase& other) : subscribers_(other.subscribers_) {
    if (subscribers_ && Copying::isActive()) {
        subscribers_ = Filtered(subscribers_, [](const Subscriber& s) { return s.wired; });
    }
}

SubscriptionId EventBase::Add(Ref<Object> owner, Handler handler, MethodKey method) {
    if (owner == Ref<Object>()) throw ArgumentError("A subscription needs an owner");

    const SubscriptionId id{++lastSubscription};
    auto subscribers = Filtered(subscribers_, [](const Subscriber&) { return true; });
    subscribers->push_back({std::move(owner), std::make_shared<Handler>(std::move(handler)), method,
                            id, method != MethodKey{} && IsAssembling()});
    subscribers_ = std::move(subscribers);
    return id;
}

void EventBase::Unsubscribe(const Ref<Object>& owner) {
    subscribers_ = Filtered(subscribers_, [&](const Subscriber& s) { return s.owner != owner; });
}

void EventBase::Unsubscribe(SubscriptionId id) {
    subscribers_ = Filtered(subscribers_, [&](const Subscriber& s) { return s.id != id; });
}

void EventBase::Remove(const Ref<Object>& owner, MethodKey method) {
    if (!subscribers_) return;
    const auto latest = std::find_if(subscribers_->rbegin(), subscribers_->rend(), [&](auto& s) {
        return s.owner == owner && s.method == method;
    });
    if (latest != subscribers_->rend()) Unsubscribe(latest->id);
}

bool EventBase::HasSubscribers() const {
    return subscribers_ &&
           std::ranges::any_of(*subscribers_, [](const Subscriber& s) { return bool(s.owner); });
}

void EventBase::Deliver(void* arguments) const {
    const auto snapshot = subscribers_;  // A handler may destroy this very event.
    if (!snapshot) return;
    for (const Subscriber& subscriber : *snapshot) {
        Object* owner = subscriber.owner.Get();
        if (!owner) continue;
        const auto inMemory = owner->weak_from_this().lock();
        (*subscriber.handler)(*owner, arguments);
    }
}

}  // namespace detail

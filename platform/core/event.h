#pragma once

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/ref.h"

/// Names one subscription, for an owner that has several with the same event.
enum class SubscriptionId : std::uint64_t { None };

namespace detail {
class EventBase {
public:
    EventBase() = default;
    /// A copy has the same subscribers. In a copied subtree it keeps only the methods that were
    /// wired while the original was assembled: the copy's own hooks will make the other ones.
    EventBase(const EventBase& other);
    EventBase& operator=(const EventBase&) = default;

    /// Ends all of the owner's subscriptions.
    void Unsubscribe(const Ref<Object>& owner);
    void Unsubscribe(SubscriptionId id);
    void Clear() { subscribers_.reset(); }
    bool HasSubscribers() const;

protected:
    using MethodKey = std::array<std::uintptr_t, 2>;
    /// The second argument points at the tuple of the event's arguments.
    using Handler = std::function<void(Object&, void*)>;

    SubscriptionId Add(Ref<Object> owner, Handler handler, MethodKey method = {});
    void Remove(const Ref<Object>& owner, MethodKey method);
    void Deliver(void* arguments) const;

private:
    struct Subscriber;
    std::shared_ptr<const std::vector<Subscriber>> subscribers_;
};
}  // namespace detail

/// Tells its subscribers, in the order they subscribed, that something has happened.
///
/// A subscription names its owner and ends with it. Raising reaches those who were subscribed when
/// it began, so a handler may subscribe, unsubscribe, raise again or destroy anything. An exception
/// from a handler goes to the raiser. A handler takes the event's arguments, or none.
/// A static Event needs no Static.
template <class... Args>
class Event : public detail::EventBase {
public:
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    SubscriptionId Subscribe(T* owner, Method method) {
        return Add(
            owner,
            [method](Object& object, void* arguments) {
                Call(arguments, method, static_cast<T&>(object));
            },
            std::bit_cast<MethodKey>(method));
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    SubscriptionId Subscribe(const Ref<T>& owner, Method method) {
        return Subscribe(&*owner, method);
    }

    /// The function may capture its owner's `this`: it is never called once the owner is gone.
    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    SubscriptionId Subscribe(Ref<Object> owner, Function function) {
        return Add(std::move(owner), [function = std::move(function)](Object&, void* arguments) {
            Call(arguments, function);
        });
    }

    using EventBase::Unsubscribe;

    /// Ends the latest subscription of this method.
    template <class Method>
    void Unsubscribe(const Ref<Object>& owner, Method method) {
        Remove(owner, std::bit_cast<MethodKey>(method));
    }

    void Raise(Args... args) const {
        std::tuple<Args&...> arguments(args...);
        Deliver(&arguments);
    }

private:
    template <class Function, class... Self>
    static void Call(void* arguments, const Function& function, Self&... self) {
        if constexpr (std::is_invocable_v<const Function&, Self&..., Args&...>) {
            std::apply([&](auto&... args) { std::invoke(function, self..., args...); },
                       *static_cast<std::tuple<Args&...>*>(arguments));
        } else {
            std::invoke(function, self...);
        }
    }
};

#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "platform/async/disposable.h"
#include "platform/core/log.h"

/// The receiving end of a stream. It passes on nothing once its subscription is disposed, which an
/// error or the completion does. What a handler throws is logged. Copies share the subscription.
template <class T>
class Observer {
public:
    struct Handlers {
        std::function<void(const T&)> onNext;
        /// Without one, an error is logged.
        std::function<void(std::exception_ptr)> onError;
        std::function<void()> onCompleted;
    };

    explicit Observer(Handlers handlers) {
        // The subscription owns the handlers, so whatever they hold is let go when it ends.
        auto shared = std::make_shared<const Handlers>(std::move(handlers));
        state_ = std::make_shared<State>(State{shared, Disposable([shared] {})});
    }

    const Disposable& subscription() const { return state_->subscription; }

    void OnNext(const T& value) const {
        const auto handlers = state_->handlers.lock();
        if (isOpen() && handlers->onNext) Guarded([&] { handlers->onNext(value); });
    }

    void OnError(std::exception_ptr error) const {
        Close([&](const Handlers& to) { to.onError ? to.onError(error) : Log::Exception(error); });
    }

    void OnCompleted() const {
        Close([](const Handlers& to) {
            if (to.onCompleted) to.onCompleted();
        });
    }

    /// One value, and then the completion.
    void Answer(const T& value) const {
        const Observer self = *this;  // The handler may destroy whatever holds this observer.
        self.OnNext(value);
        self.OnCompleted();
    }

private:
    struct State {
        std::weak_ptr<const Handlers> handlers;
        Disposable subscription;
        bool closed = false;
    };

    bool isOpen() const { return !state_->closed && !state_->subscription.isDisposed(); }

    template <class Tell>
    void Close(Tell tell) const {
        if (!isOpen()) return;
        const auto state = state_;
        state->closed = true;
        Guarded([&] { tell(*state->handlers.lock()); });
        state->subscription.Dispose();
    }

    std::shared_ptr<State> state_;
};

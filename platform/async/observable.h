#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

#include "platform/async/delayed_call.h"
#include "platform/async/observer.h"
#include "platform/async/task_combinators.h"

/// The value of a stream that has nothing to say but when.
using Unit = std::monostate;

/// A cold stream: a recipe that runs anew for each subscriber, gives it any number of values, and
/// ends with an error or a completion. Disposing the subscription stops the work behind it. What
/// the recipe or an operator's function throws becomes the stream's error.
template <class T>
class [[nodiscard]] Observable {
public:
    using Value = T;
    using Handlers = typename Observer<T>::Handlers;

    /// `start` runs for each subscriber, and returns what is to be disposed when that one is done.
    static Observable Create(std::function<Disposable(Observer<T>)> start) {
        return Observable(std::move(start));
    }

    static Observable Return(T value) {
        return Create([value = std::move(value)](Observer<T> observer) {
            observer.Answer(value);
            return Disposable();
        });
    }

    static Observable Throw(std::exception_ptr error) {
        return Create([error](Observer<T>) -> Disposable { std::rethrow_exception(error); });
    }

    /// Starts a task for each subscriber and gives its value. Disposing cancels the token.
    static Observable FromTask(std::function<Task<T>(CancellationToken)> start) {
        return Create([start = std::move(start)](Observer<T> observer) {
            const CancellationSource disposed;
            Relay(start(disposed.token()), observer).Forget();
            return Disposable([disposed] { disposed.Cancel(); });
        });
    }

    /// The subscription ends with its owner, so the handlers may capture the owner's `this`.
    Disposable Subscribe(const Ref<Object>& owner, std::function<void(const T&)> onNext = {},
                         std::function<void(std::exception_ptr)> onError = {},
                         std::function<void()> onCompleted = {}) const {
        const Observer<T> observer({std::move(onNext), std::move(onError), std::move(onCompleted)});
        observer.subscription().EndWith(owner);
        return Feed(observer);
    }

    /// Runs the recipe for an observer, whose subscription then covers it. For use inside Create.
    Disposable Feed(const Observer<T>& observer) const {
        try {
            if (!observer.subscription().isDisposed())
                observer.subscription().Add(start_(observer));
        } catch (...) {
            observer.OnError(std::current_exception());
        }
        return observer.subscription();
    }

    template <class Function, class U = std::invoke_result_t<Function, const T&>>
    Observable<U> Map(Function map) const {
        return Pipe<U>([map](const Observer<U>& out, const T& value) { out.OnNext(map(value)); });
    }

    Observable Where(std::function<bool(const T&)> keep) const {
        return Pipe<T>([keep](const Observer<T>& out, const T& value) {
            if (keep(value)) out.OnNext(value);
        });
    }

    /// Goes on with the stream that `recover` makes of an error.
    Observable Catch(std::function<Observable(std::exception_ptr)> recover) const {
        return Create([source = *this, recover](Observer<T> out) {
            Handlers handlers = PassingTo(out);
            handlers.onError = [out, recover](std::exception_ptr error) {
                const auto recovery = Create([=](Observer<T> o) { return recover(error).Feed(o); });
                out.subscription().Add(recovery.Feed(Observer<T>(PassingTo(out))));
            };
            return source.Feed(Observer<T>(std::move(handlers)));
        });
    }

    /// Values and the completion come this much later, in game time. An error comes at once.
    Observable Delay(float seconds) const {
        return Create([source = *this, seconds](Observer<T> out) {
            const auto later = [out, seconds](std::function<void()> pass) {
                CallAfter(AppLifetime(), seconds, std::move(pass));
            };
            Handlers handlers = PassingTo(out);
            handlers.onNext = [=](const T& value) { later([=] { out.OnNext(value); }); };
            handlers.onCompleted = [=] { later([=] { out.OnCompleted(); }); };
            return source.Feed(Observer<T>(std::move(handlers)));
        });
    }

    /// Calls back when a subscription ends, whichever way.
    Observable Finally(std::function<void()> callback) const {
        return Create([source = *this, callback](Observer<T> out) {
            source.Feed(out);
            return Disposable(callback);
        });
    }

    /// Subscribes now, and gives the first value, or the last. A stream without any fails.
    Task<T> First(CancellationToken token = {}) const { return Take(*this, true, token); }
    Task<T> Last(CancellationToken token = {}) const { return Take(*this, false, token); }

private:
    explicit Observable(std::function<Disposable(Observer<T>)> start) : start_(std::move(start)) {}

    static Handlers PassingTo(const Observer<T>& out) {
        return {[out](const T& value) { out.OnNext(value); },
                [out](std::exception_ptr error) { out.OnError(error); },
                [out] { out.OnCompleted(); }};
    }

    template <class U, class Step>
    Observable<U> Pipe(Step step) const {
        return Observable<U>::Create([source = *this, step](Observer<U> out) {
            const auto onNext = [out, step](const T& value) {
                try {
                    step(out, value);
                } catch (...) {
                    out.OnError(std::current_exception());
                }
            };
            return source.Feed(
                Observer<T>({onNext, [out](std::exception_ptr error) { out.OnError(error); },
                             [out] { out.OnCompleted(); }}));
        });
    }

    static Task<> Relay(Task<T> task, Observer<T> observer) {
        co_await EndOf(task);
        task.succeeded() ? observer.Answer(task.Result()) : observer.OnError(task.error());
    }

    static Task<T> Take(Observable source, bool first, CancellationToken token) {
        token.ThrowIfCancelled();
        const TaskSource<T> result;
        const auto latest = std::make_shared<std::optional<T>>();
        const Disposable subscription = source.Subscribe(
            AppLifetime(),
            [=](const T& value) { first ? result.Complete(value) : void(*latest = value); },
            [=](std::exception_ptr error) { result.Fail(error); },
            [=] {
                if (*latest) result.Complete(**latest);
                result.Fail(
                    std::make_exception_ptr(InvalidOperationError("Sequence has no elements")));
            });
        const Disposable watch = token.OnCancelled([=] { result.Cancel(); });
        co_await EndOf(result.task());
        watch.Dispose();
        subscription.Dispose();
        co_return result.task().Result();
    }

    std::function<Disposable(Observer<T>)> start_;
};

/// One value after this much game time; in a later frame even for 0.
inline Observable<Unit> ObserveTimer(float seconds) {
    return Observable<Unit>::Return({}).Delay(seconds);
}

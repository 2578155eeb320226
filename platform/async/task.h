#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/async/keep_alive.h"
#include "platform/async/wait.h"

template <class T = void>
class Task;

namespace detail {

/// What a task's handles share with whoever completes it.
class TaskCore {
public:
    ~TaskCore();

    bool isDone() const { return done_; }
    bool isCancelled() const;
    /// Asking counts as having seen the failure.
    const std::exception_ptr& TakeError();
    bool hasError() const { return error_ != nullptr; }

    void Finish(std::exception_ptr error);
    void WhenDone(std::function<void()> continuation);

private:
    bool done_ = false;
    bool observed_ = false;
    std::exception_ptr error_;
    std::vector<std::function<void()>> continuations_;
};

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskState : TaskCore {
    std::optional<Stored<T>> value;
};

/// Resumes a suspended task, unless the app has ended and dropped it meanwhile.
class Resumer {
public:
    Resumer() = default;
    Resumer(const Resumer&) = delete;
    ~Resumer();
    std::function<void()> For(std::coroutine_handle<> coroutine);

private:
    std::shared_ptr<std::coroutine_handle<>> coroutine_;
};

struct TaskWaitAwaiter {
    Wait wait;
    Resumer resumer{};
    std::exception_ptr error{};

    bool await_ready() const { return wait.IsOverAlready(); }
    void await_suspend(std::coroutine_handle<> coroutine);
    void await_resume() const;
};

class TaskPromiseBase {
public:
    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { error_ = std::current_exception(); }

    TaskWaitAwaiter await_transform(Wait wait) { return {std::move(wait)}; }
    template <class T>
    auto await_transform(Task<T> task) {
        return typename Task<T>::Awaiter{std::move(task)};
    }

    /// Frees the coroutine before its task is done, so its locals are gone when others go on.
    struct FinalAwaiter : std::suspend_always {
        TaskPromiseBase& promise;
        void await_suspend(std::coroutine_handle<>) noexcept { promise.Conclude(); }
    };
    FinalAwaiter final_suspend() noexcept { return {{}, *this}; }

    /// Drops every task that is still waiting, without resuming it.
    static void DropAll();

protected:
    explicit TaskPromiseBase(KeepAlive self) : self_(std::move(self)) {}
    ~TaskPromiseBase();
    void Begin(std::coroutine_handle<> coroutine, std::shared_ptr<TaskCore> core);

    std::shared_ptr<TaskCore> core_;

private:
    void Conclude() noexcept;

    KeepAlive self_;
    std::coroutine_handle<> coroutine_;
    std::exception_ptr error_;
    std::uint64_t serial_ = 0;
};

template <class T>
struct TaskReturn : TaskPromiseBase {
    using TaskPromiseBase::TaskPromiseBase;
    void return_value(T value) {
        static_cast<TaskState<T>&>(*core_).value.emplace(std::move(value));
    }
};

template <>
struct TaskReturn<void> : TaskPromiseBase {
    using TaskPromiseBase::TaskPromiseBase;
    void return_void() {}
};

}  // namespace detail

/// Work that ends later with a value, a failure or a cancellation.
///
/// A coroutine that returns a Task runs at once up to its first wait, and then goes on whether or
/// not its Task is kept: only a CancellationToken ends it early. It can `co_await` a Wait or
/// another Task. As a member of an Object it keeps that object in memory, though not alive, so it
/// waits with `destroyToken()` if it should end with it. A failure that nobody looks at is logged.
///
/// A Task is a handle: it can be copied, and awaited any number of times.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskReturn<T> {
        promise_type(const auto&... parameters)
            : detail::TaskReturn<T>(detail::KeepAlive(parameters...)) {}

        Task get_return_object() {
            Task task(std::make_shared<detail::TaskState<T>>());
            this->Begin(std::coroutine_handle<promise_type>::from_promise(*this), task.state_);
            return task;
        }
    };

    struct Awaiter {
        Task task;
        detail::Resumer resumer{};

        bool await_ready() const { return task.isDone(); }
        void await_suspend(std::coroutine_handle<> waiter) { task.WhenDone(resumer.For(waiter)); }
        T await_resume() const { return task.Result(); }
    };

    static Task Completed(detail::Stored<T> value = {}) {
        Task task(std::make_shared<detail::TaskState<T>>());
        task.state_->value.emplace(std::move(value));
        task.state_->Finish(nullptr);
        return task;
    }

    static Task Failed(std::exception_ptr error) {
        Task task(std::make_shared<detail::TaskState<T>>());
        task.state_->Finish(std::move(error));
        return task;
    }

    bool isDone() const { return state_->isDone(); }
    bool succeeded() const { return isDone() && !state_->hasError(); }
    bool isCancelled() const { return state_->isCancelled(); }
    bool failed() const { return state_->hasError() && !isCancelled(); }

    /// Why it failed or was cancelled, else null. Whoever asks has taken care of it.
    std::exception_ptr error() const { return state_->TakeError(); }

    /// The value of a task that is done; throws what it failed with.
    T Result() const {
        if (!isDone()) throw InvalidOperationError("The task is not done yet");
        if (state_->hasError()) std::rethrow_exception(error());
        if constexpr (!std::is_void_v<T>) return *state_->value;
    }

    /// Calls back when it is done, however it ends; now if it is done already.
    void WhenDone(std::function<void()> callback) const { state_->WhenDone(std::move(callback)); }

    /// Says that nobody is going to wait for it.
    void Forget() const {}

private:
    template <class>
    friend class TaskSource;

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::TaskState<T>> state_;
};

/// A task that is ended by hand, to turn a callback into something to await. Only the first ending
/// counts, and whoever awaits it goes on within that call. Copies share the task.
template <class T = void>
class TaskSource {
public:
    Task<T> task() const { return Task<T>(state_); }

    void Complete(detail::Stored<T> value = {}) const {
        if (state_->isDone()) return;
        state_->value.emplace(std::move(value));
        End(nullptr);
    }
    void Fail(std::exception_ptr error) const { End(std::move(error)); }
    void Cancel() const { End(std::make_exception_ptr(OperationCancelled())); }

private:
    void End(std::exception_ptr error) const {
        const auto state = state_;  // Those who go on may destroy this source.
        if (!state->isDone()) state->Finish(std::move(error));
    }

    std::shared_ptr<detail::TaskState<T>> state_ = std::make_shared<detail::TaskState<T>>();
};

/// Receives a task's progress, from 0 to 1. May be empty.
using Progress = std::function<void(float)>;

#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "platform/async/keep_alive.h"
#include "platform/async/wait.h"

template <class T>
class Task;

namespace detail {
struct RunningRoutine;
}

/// Names a started routine. Another routine can `co_await` it to wait for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RunningRoutine> routine)
        : routine_(std::move(routine)) {}

    bool isRunning() const;
    /// A routine that stops itself runs on to its next wait. Does nothing once it has ended.
    void Stop() const;

private:
    std::weak_ptr<detail::RunningRoutine> routine_;
};

/// A sequence of steps spread over frames, written as a coroutine. It does nothing until it is
/// given to Behaviour::StartRoutine, awaited by another routine, or stepped by hand.
///
/// It can `co_await` a Wait, a Routine (run as part of this one), a RoutineHandle or a Task.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    /// Runs up to the next wait, whether or not the last one is over. False once it has ended.
    /// Throws what the routine throws.
    bool Step();

    /// What it is waiting for.
    const Wait& wait() const;

private:
    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

struct Routine::promise_type {
    promise_type(const auto&... parameters) : self(parameters...) {}

    struct WaitAwaiter {
        Wait wait;
        bool await_ready() const { return wait.IsOverAlready(); }
        void await_suspend(Coroutine waiter) { waiter.promise().root->wait = wait; }
        void await_resume() const { wait.token().ThrowIfCancelled(); }
    };

    template <class T>
    struct TaskAwaiter : WaitAwaiter {
        Task<T> task;
        T await_resume() const { return task.Result(); }
    };

    struct NestedAwaiter {
        Routine nested;
        bool await_ready() const { return false; }
        std::coroutine_handle<> await_suspend(Coroutine waiter);
        void await_resume() const;
    };

    struct FinalAwaiter : std::suspend_always {
        std::coroutine_handle<> await_suspend(Coroutine ended) noexcept;
    };

    Routine get_return_object() { return Routine(innermost = Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    WaitAwaiter await_transform(Wait awaited) { return {std::move(awaited)}; }
    WaitAwaiter await_transform(RoutineHandle other);
    NestedAwaiter await_transform(Routine nested) { return {std::move(nested)}; }
    template <class T>
    TaskAwaiter<T> await_transform(Task<T> task) {
        return {{Until([task] { return task.isDone(); })}, task};
    }

    detail::KeepAlive self;
    std::exception_ptr error;
    Coroutine outer;            // The routine that awaits this one.
    promise_type* root = this;  // The outermost one, which keeps the next two for all.
    Coroutine innermost;
    Wait wait;
};

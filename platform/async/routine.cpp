/*
 * Drives a routine and the ones nested in it as one. The outermost promise keeps the innermost
 * coroutine and the current wait, so a step resumes the deepest one directly and the frame loop
 * checks a single wait. A nested routine takes the innermost place when awaited and hands it back
 * when it ends.
 */
#include "platform/async/routine.h"

#include "platform/async/running_routine.h"
#include "platform/core/log.h"

bool RoutineHandle::isRunning() const {
    const auto routine = routine_.lock();
    return routine && !routine->over;
}

void RoutineHandle::Stop() const {
    if (const auto routine = routine_.lock()) routine->over = true;
}

Routine& Routine::operator=(Routine other) noexcept {
    std::swap(coroutine_, other.coroutine_);
    return *this;
}

Routine::~Routine() {
    if (coroutine_) coroutine_.destroy();
}

bool Routine::Step() {
    if (!coroutine_ || coroutine_.done()) return false;
    promise_type& promise = coroutine_.promise();
    promise.innermost.resume();
    if (promise.error) std::rethrow_exception(promise.error);
    return !coroutine_.done();
}

const Wait& Routine::wait() const {
    return coroutine_.promise().wait;
}

using Promise = Routine::promise_type;

Promise::WaitAwaiter Promise::await_transform(RoutineHandle other) {
    return {Until([other] { return !other.isRunning(); })};
}

std::coroutine_handle<> Promise::NestedAwaiter::await_suspend(Coroutine waiter) {
    Promise& inner = nested.coroutine_.promise();
    inner.outer = waiter;
    // Passed down at each level: if A awaits B and B awaits C, the root of C is A.
    inner.root = waiter.promise().root;
    return inner.root->innermost = nested.coroutine_;
}

void Promise::NestedAwaiter::await_resume() const {
    if (const auto& error = nested.coroutine_.promise().error) std::rethrow_exception(error);
}

std::coroutine_handle<> Promise::FinalAwaiter::await_suspend(Coroutine ended) noexcept {
    Promise& promise = ended.promise();
    // The outermost has no routine to go back to, so control returns to Step.
    if (!promise.outer) return std::noop_coroutine();
    return promise.root->innermost = promise.outer;
}

void detail::RunningRoutine::Poll(Wait::Moment moment) {
    if (routine.wait().moment() != moment) return;
    try {
        if (!routine.wait().IsOver()) return;
    } catch (...) {
        // A wait that throws ends the routine without resuming it, so the routine cannot catch
        // this error.
        over = true;
        throw;
    }
    Step();
}

void detail::RunningRoutine::Step() {
    try {
        if (routine.Step()) return;
    } catch (const OperationCancelled&) {
    } catch (...) {
        Log::Exception();
    }
    over = true;
}

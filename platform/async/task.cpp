/*
 * Runs the part of a task that does not depend on its value. Begin lists the coroutine as
 * unfinished, and a wait leaves a waiter with the scheduler, which resumes it through a Resumer.
 * Conclude destroys the coroutine and then finishes the core, which runs the continuations.
 * DropAll destroys what is still unfinished.
 */
#include "platform/async/task.h"

#include <map>

#include "platform/async/scheduler.h"
#include "platform/core/log.h"
#include "platform/core/static.h"

namespace detail {
namespace {

struct Unfinished {
    std::map<std::uint64_t, std::coroutine_handle<>> coroutines;
    std::uint64_t lastSerial = 0;
};

Static<Unfinished> unfinished;

class WaitingTask final : public Waiter {
public:
    WaitingTask(TaskWaitAwaiter& awaiter, std::function<void()> resume)
        : awaiter_(awaiter), resume_(std::move(resume)) {}

    void Poll(Wait::Moment moment) override {
        if (awaiter_.wait.moment() != moment) return;
        try {
            if (!awaiter_.wait.IsOver()) return;
        } catch (...) {
            // Kept for await_resume, which throws it inside the coroutine, where the task can
            // catch it.
            awaiter_.error = std::current_exception();
        }
        // Set before resuming, which may destroy the awaiter; the next wait brings a waiter of its
        // own.
        over = true;
        resume_();
    }

private:
    TaskWaitAwaiter& awaiter_;
    std::function<void()> resume_;
};

}  // namespace

TaskCore::~TaskCore() {
    if (error_ && !observed_ && !isCancelled()) Log::Exception(error_);
}

bool TaskCore::isCancelled() const {
    return Errors::As<OperationCancelled>(error_) != nullptr;
}

const std::exception_ptr& TaskCore::TakeError() {
    // Asking before the end does not count, as there is no error to see yet.
    observed_ = observed_ || done_;
    return error_;
}

void TaskCore::Finish(std::exception_ptr error) {
    done_ = true;
    error_ = std::move(error);
    for (const auto& continuation : std::exchange(continuations_, {})) Guarded(continuation);
}

void TaskCore::WhenDone(std::function<void()> continuation) {
    if (done_) return continuation();
    continuations_.push_back(std::move(continuation));
}

Resumer::~Resumer() {
    // The resume function may outlive the coroutine; the null makes it do nothing then.
    if (coroutine_) *coroutine_ = nullptr;
}

std::function<void()> Resumer::For(std::coroutine_handle<> coroutine) {
    coroutine_ = std::make_shared<std::coroutine_handle<>>(coroutine);
    return [shared = coroutine_] {
        if (*shared) std::exchange(*shared, nullptr).resume();
    };
}

void TaskWaitAwaiter::await_suspend(std::coroutine_handle<> coroutine) {
    Scheduler::Add(Scheduler::Kind::Task,
                   std::make_shared<WaitingTask>(*this, resumer.For(coroutine)));
}

void TaskWaitAwaiter::await_resume() const {
    if (error) std::rethrow_exception(error);
    wait.token().ThrowIfCancelled();
}

void TaskPromiseBase::Begin(std::coroutine_handle<> coroutine, std::shared_ptr<TaskCore> core) {
    coroutine_ = coroutine;
    core_ = std::move(core);
    serial_ = ++unfinished->lastSerial;
    unfinished->coroutines.emplace(serial_, coroutine);
}

TaskPromiseBase::~TaskPromiseBase() {
    unfinished->coroutines.erase(serial_);
}

void TaskPromiseBase::Conclude() noexcept {
    // Copied out, since destroying the coroutine also destroys this promise. Its locals are gone
    // before the continuations run.
    const std::shared_ptr<TaskCore> core = core_;
    const std::exception_ptr error = error_;
    coroutine_.destroy();
    core->Finish(error);
}

void TaskPromiseBase::DropAll() {
    auto& coroutines = unfinished->coroutines;
    while (!coroutines.empty()) {
        // Newest first. Each is taken out before it is destroyed, so the erase in the promise's
        // destructor finds nothing, and tasks begun meanwhile are dropped too.
        coroutines.extract(std::prev(coroutines.end())).mapped().destroy();
    }
}

}  // namespace detail

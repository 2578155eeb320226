#pragma once

#include <memory>
#include <vector>

#include "platform/async/task.h"

/// Succeeds when the task is done, however that ends.
template <class T>
Task<> EndOf(const Task<T>& task) {
    const TaskSource<> done;
    task.WhenDone([done] { done.Complete(); });
    return done.task();
}

/// Waits for a task without throwing, and gives it back to be examined. This is the way to await
/// something after a failure, which a catch block cannot:
///
///     const auto upload = co_await Settled(Upload());
///     if (upload.failed()) co_await Report(upload.error());
template <class T>
Task<Task<T>> Settled(Task<T> task) {
    co_await EndOf(task);
    co_return task;
}

/// Waits for every task, however each ends, and gives them back in order.
template <class T>
Task<std::vector<Task<T>>> WhenAllSettled(std::vector<Task<T>> tasks) {
    for (const Task<T>& task : tasks) co_await EndOf(task);
    co_return tasks;
}

/// Succeeds when all have succeeded, and fails with the first to fail. The others run on.
template <class T>
Task<> WhenAll(const std::vector<Task<T>>& tasks) {
    if (tasks.empty()) return Task<>::Completed();

    TaskSource<> all;
    const auto remaining = std::make_shared<std::size_t>(tasks.size());
    for (const Task<T>& task : tasks) {
        [](Task<T> task, TaskSource<> all, std::shared_ptr<std::size_t> remaining) -> Task<> {
            co_await EndOf(task);
            if (!task.succeeded()) {
                all.Fail(task.error());
            } else if (--*remaining == 0) {
                all.Complete();
            }
        }(task, all, remaining)
                                                                                          .Forget();
    }
    return all.task();
}

/// Ends as the task does, or as cancelled if the token is first. The task itself runs on.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
    TaskSource<> first;
    const Disposable watch = token.OnCancelled([first] { first.Cancel(); });
    task.WhenDone([first] { first.Complete(); });
    co_await first.task();
    watch.Dispose();
    co_return task.Result();
}

/// Turns a cancellation into a result: true if the task was cancelled. Failures are still thrown.
template <class T>
Task<bool> WasCancelled(Task<T> task) {
    co_await EndOf(task);
    if (task.isCancelled()) co_return true;
    task.Result();
    co_return false;
}

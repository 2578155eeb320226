#pragma once

#include <memory>
#include <vector>

#include "platform/async/wait.h"

namespace detail {

/// Something that the frame loop comes back to until it is over.
class Waiter {
public:
    virtual ~Waiter() = default;
    /// Goes on, if what it waits for has come at this moment.
    virtual void Poll(Wait::Moment moment) = 0;

    bool over = false;
};

/// Resumes routines, then tasks, then makes delayed calls; each kind in the order they began.
class Scheduler {
public:
    enum class Kind { Routine, Task, DelayedCall };

    static void Add(Kind kind, std::shared_ptr<Waiter> waiter);
    static const std::vector<std::shared_ptr<Waiter>>& waiters(Kind kind);

    /// What is added meanwhile has to wait for the next run.
    static void Run(Wait::Moment moment);
    static void DropAll();
};

}  // namespace detail

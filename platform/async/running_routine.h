#pragma once

#include "platform/async/routine.h"
#include "platform/async/scheduler.h"

namespace detail {

/// A routine in the frame loop's hands. Stopping only marks it; it is freed between steps.
struct RunningRoutine final : Waiter {
    explicit RunningRoutine(Routine routine) : routine(std::move(routine)) {}

    void Poll(Wait::Moment moment) override;
    /// Runs it to its next wait. What it throws is logged and ends it.
    void Step();

    Routine routine;
};

}  // namespace detail

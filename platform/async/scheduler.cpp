/*
 * Keeps a list of waiters for each kind, polls them when a moment of the frame comes, and then
 * frees the ones that are over.
 */
#include "platform/async/scheduler.h"

#include <algorithm>
#include <array>

#include "platform/core/log.h"
#include "platform/core/static.h"

namespace detail {
namespace {

using Waiters = std::vector<std::shared_ptr<Waiter>>;
Static<std::array<Waiters, 3>> lists;

void Sweep(Waiters& waiters) {
    // They are freed only once the list is in order again, for their destructors may add to it.
    Waiters over;
    for (auto& waiter : waiters) {
        if (waiter->over) over.push_back(std::move(waiter));
    }
    std::erase(waiters, nullptr);
}

}  // namespace

void Scheduler::Add(Kind kind, std::shared_ptr<Waiter> waiter) {
    (*lists)[static_cast<int>(kind)].push_back(std::move(waiter));
}

const Waiters& Scheduler::waiters(Kind kind) {
    return (*lists)[static_cast<int>(kind)];
}

void Scheduler::Run(Wait::Moment moment) {
    // Sizes are taken for all kinds before polling: if there are 5 tasks and a routine adds one,
    // its index is 5 and it is left for the next run.
    std::array<std::size_t, 3> counts;
    std::ranges::transform(*lists, counts.begin(), &Waiters::size);

    for (std::size_t kind = 0; kind < counts.size(); ++kind) {
        Waiters& waiters = (*lists)[kind];
        for (std::size_t i = 0; i < counts[kind]; ++i) {
            // Refers to the waiter itself, as adding to the list may move the pointers in it.
            Waiter& waiter = *waiters[i];
            if (!waiter.over) Guarded([&] { waiter.Poll(moment); });
        }
        Sweep(waiters);
    }
}

void Scheduler::DropAll() {
    // The lists are emptied before the old waiters are destroyed, as their destructors may add new
    // ones.
    std::exchange(*lists, {});
}

}  // namespace detail

#pragma once

#include <chrono>
#include <cstdlib>

/// Under `./test --long`.
inline bool IsLongRun() {
    return std::getenv("TUMO_LONG") != nullptr;
}

/// How many times a test of endurance tries something.
inline int Effort(int usually, int inALongRun) {
    return IsLongRun() ? inALongRun : usually;
}

/// How long a test of endurance may go on trying, on the wall clock. It stops at whichever comes
/// first, this or its Effort, so that a long run on a slow machine still ends.
class TimeBudget {
public:
    explicit TimeBudget(std::chrono::minutes usually, std::chrono::minutes inALongRun)
        : end_(Clock::now() + (IsLongRun() ? inALongRun : usually)) {}

    bool IsSpent() const { return Clock::now() >= end_; }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point end_;
};

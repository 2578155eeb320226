#pragma once

#include <cstdlib>

/// Under `./test --long`.
inline bool IsLongRun() {
    return std::getenv("TUMO_LONG") != nullptr;
}

/// How many times a test of endurance tries something.
inline int Effort(int usually, int inALongRun) {
    return IsLongRun() ? inALongRun : usually;
}

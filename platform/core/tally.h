#pragma once

#include "platform/core/math.h"

/// A number of things had or done, such as a save keeps. It is never below 0, and the most that it
/// can hold stays the most, so that neither what a file says nor what play adds turns it negative.
class Tally {
public:
    constexpr Tally(int value = 0) : value_(value < 0 ? 0 : value) {}  // NOLINT: an int is one
    constexpr operator int() const { return value_; }                  // NOLINT: and it is an int

    constexpr Tally& operator+=(int amount) { return *this = Math::SaturatingAdd(value_, amount); }
    constexpr Tally& operator-=(int amount) {
        return *this = Math::SaturatingSubtract(value_, amount);
    }
    constexpr Tally& operator++() { return *this += 1; }
    constexpr Tally operator++(int) {
        const Tally before = *this;
        ++*this;
        return before;
    }

private:
    int value_;
};

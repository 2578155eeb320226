#pragma once

#include <iosfwd>
#include <vector>

#include "platform/storage/json_fwd.h"

// What the walks over stored files have in common: how their turns are shared out among the cases
// of a test, and what they put in a value's place.

/// A case of a walk: the turns whose index gives this remainder, or else those that the walk's
/// sample draws for it.
struct WalkShare {
    int index;
    bool sample;
};

void PrintTo(const WalkShare& share, std::ostream* out);

/// So many cases, of the sample or of the whole walk.
std::vector<WalkShare> WalkShares(bool sample, int count);

/// How many failures the running test has had so far, so that a walk can tell which turns held.
int FailuresSoFar();

/// A value of another kind than this one, such as a version that meant another thing could write.
Json AnotherKind(const Json& value);

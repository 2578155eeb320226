/*
 * Supports tests that walk stored files: it deals a walk's turns out as cases, names them for
 * GoogleTest, counts the running test's failures and swaps a JSON value for one of another kind.
 */
#include "tests/endurance/walk_share.h"

#include <ostream>

#include <gtest/gtest.h>

#include "platform/storage/json.h"

void PrintTo(const WalkShare& share, std::ostream* out) {
    *out << (share.sample ? "Sample" : "Whole") << share.index;
}

std::vector<WalkShare> WalkShares(bool sample, int count) {
    std::vector<WalkShare> shares;
    for (int i = 0; i < count; i++) shares.push_back({i, sample});
    return shares;
}

int FailuresSoFar() {
    // Call this within a running test; outside one current_test_info() is null.
    const auto& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    int failures = 0;
    for (int i = 0; i < result.total_part_count(); i++)
        failures += result.GetTestPartResult(i).failed();
    return failures;
}

Json AnotherKind(const Json& value) {
    if (value.is_boolean()) return 1;
    if (value.is_number()) return value.dump();
    if (value.is_string()) return 1;
    if (value.is_array()) return Json::object();
    return Json::array();
}

#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/harness/harness.h"

/// The fixture of every test that needs the app. It is running, in an empty scene, when the test
/// begins. An error or exception in the log fails the test unless the test expects it.
class AppTest : public testing::Test, public Harness {
public:
    AppTest();
    ~AppTest() override;

    /// At least one error or exception with this in its text must be logged by the test's end.
    void ExpectError(std::string part);

protected:
    /// Quits the app while the fixture's own members are still there.
    void TearDown() override { QuitApp(); }

private:
    std::vector<std::string> expectedErrors_;
};

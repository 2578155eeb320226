#pragma once

#include <memory>
#include <string>
#include <vector>

class PlateLockResult;

/// The words of one test's padlock. Making one draws them, and adds a result to the child's record.
struct PlateLockTask {
    PlateLockTask();

    /// The answer first.
    std::vector<std::string> puzzle;
    std::shared_ptr<PlateLockResult> result;
};

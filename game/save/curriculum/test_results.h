#pragma once

#include <string>

#include "game/save/curriculum/test_type.h"
#include "platform/core/tally.h"
#include "platform/storage/json_fwd.h"

/// How one reading test went. The test shares it with the profile, and updates it as it goes on.
class ITestResult {
public:
    virtual ~ITestResult() = default;

    /// Tells the tests of a session apart. It is not stored.
    std::string id;
    bool solved = false;
    std::string solution;
    /// What a later version added, kept for it.
    LaterMembers later{};

    virtual TestType type() const = 0;
    void Solve() { solved = true; }

protected:
    ITestResult() = default;
    ITestResult(std::string id, bool solved, std::string solution);

    void DescribeOutcome(JsonFields& f);
};

class WritingLockResult final : public ITestResult {
public:
    WritingLockResult() = default;
    WritingLockResult(std::string id, bool solved, std::string solution);

    float duration = 0;

    TestType type() const override { return TestType::WritingLock; }
    void Describe(JsonFields& f);
};

/// The result of a lock that is opened by choosing among alternatives.
class ChoiceLockResult : public ITestResult {
public:
    ChoiceLockResult() = default;
    ChoiceLockResult(std::string id, bool solved, std::string solution, int attempts,
                     int numberOfAlternatives, float duration);

    Tally attempts = 0;
    float duration = 0;
    Tally numberOfAlternatives = 0;

    void IncrementNumberOfAttempts() { attempts++; }
    void Describe(JsonFields& f);
};

class PlateLockResult final : public ChoiceLockResult {
public:
    using ChoiceLockResult::ChoiceLockResult;
    TestType type() const override { return TestType::PlateLock; }
};

class SpinnerLockResult final : public ChoiceLockResult {
public:
    using ChoiceLockResult::ChoiceLockResult;
    TestType type() const override { return TestType::SpinnerLock; }
};

class BubbleResult final : public ITestResult {
public:
    BubbleResult() = default;
    BubbleResult(std::string id, std::string solution);

    Tally attempts = 0;

    TestType type() const override { return TestType::Bubble; }
    void Describe(JsonFields& f);
};

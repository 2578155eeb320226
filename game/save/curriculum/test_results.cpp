/*
 * Constructs the results of the different tests and describes them as JSON. Each Describe handles
 * the fields of its own kind and then calls DescribeOutcome for those that all kinds share.
 */
#include "game/save/curriculum/test_results.h"

#include <utility>

#include "platform/storage/json.h"

ITestResult::ITestResult(std::string id, bool solved, std::string solution)
    : id(std::move(id)), solved(solved), solution(std::move(solution)) {}

void ITestResult::DescribeOutcome(JsonFields& f) {
    // Not read back, because the class of the object already fixes its type.
    f.WrittenOnly("type", [this] { return type(); });
    f("solved", solved);
    f("solution", solution);
}

WritingLockResult::WritingLockResult(std::string id, bool solved, std::string solution)
    : ITestResult(std::move(id), solved, std::move(solution)) {}

void WritingLockResult::Describe(JsonFields& f) {
    f("duration", duration);
    DescribeOutcome(f);
}

ChoiceLockResult::ChoiceLockResult(std::string id, bool solved, std::string solution, int attempts,
                                   int numberOfAlternatives, float duration)
    : ITestResult(std::move(id), solved, std::move(solution)),
      attempts(attempts),
      duration(duration),
      numberOfAlternatives(numberOfAlternatives) {}

// Plate and spinner results both use this, and differ in the output only by the type that
// DescribeOutcome writes.
void ChoiceLockResult::Describe(JsonFields& f) {
    f("attempts", attempts);
    f("duration", duration);
    f("numberOfAlternatives", numberOfAlternatives);
    DescribeOutcome(f);
}

// Starts out unsolved with no attempts; Solve marks it once the word is put together.
BubbleResult::BubbleResult(std::string id, std::string solution)
    : ITestResult(std::move(id), false, std::move(solution)) {}

void BubbleResult::Describe(JsonFields& f) {
    f("attempts", attempts);
    DescribeOutcome(f);
}

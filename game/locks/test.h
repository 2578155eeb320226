#pragma once

#include <string>

#include "game/save/curriculum/test_type.h"
#include "platform/scene/behaviour.h"

class ITestResult;

/// The base of an obstacle that a lock puzzle opens. It keeps its id, seed and type, so that a
/// second attempt meets the same puzzle.
class Test : public Behaviour {
public:
    /// A fresh id and seed. The scene must have its LockManager by now.
    void InitTest(TestType overrideType);
    /// The same, leaving the type to be chosen at the first opening.
    void InitTest();

    virtual void SetVowel(const std::string& newVowel) { vowel = newVowel; }

    const std::string& GetTestId() const { return testId; }
    int GetSeed() const { return randomSeed; }
    const std::string& GetVowel() const { return vowel; }
    /// Settles the type, if that is still open: padlock and spinner take turns.
    TestType GetTestType();

    /// Opens a fresh puzzle whose result opens nothing.
    void Show();

protected:
    TestType currentTestType = TestType::WritingLock;
    bool hasTestType = false;
    std::string testId;
    std::string vowel;
    int randomSeed = 0;
};

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/language.h"
#include "game/locks/test.h"
#include "game/save/curriculum/curriculum_data.h"
#include "tests/harness/app_test.h"

/// The least that an obstacle does with a lock.
class Gate final : public Test {
public:
    bool isOpen = false;
    int reports = 0;

    void Touch();
};

class LocksTest : public AppTest {
public:
    /// Those that this build has.
    static std::vector<Language> Languages();
    static CurriculumData& curriculum();

    /// A new child, in a scene with nothing but the locks.
    void StartLocks(Language language = Language::US_English);
    /// Makes a gate and touches it.
    Ref<Gate> OpenLock(std::optional<TestType> type, const std::string& vowel = "o");

    /// The seconds that pass until then.
    double TimeUntil(const std::function<bool()>& condition);
    /// Whether it has been said since the last time of asking.
    static bool Heard(const std::string& text);
};

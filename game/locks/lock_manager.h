#pragma once

#include <string>
#include <vector>

#include "game/locks/test_callback.h"
#include "game/save/curriculum/test_type.h"
#include "platform/scene/behaviour.h"

class Test;

/// The one way to open a lock puzzle. It picks the screen for a test's type, and suspends the game
/// for as long as that shows. A level has one, in its interface.
class LockManager final : public Behaviour {
public:
    static inline Ref<LockManager> instance;
    static inline Event<TestType> onLockShown;
    /// After every HideTest.
    static inline Event<TestType> onLockHidden;

    static bool isLockShowing();

    /// Five digits and letters that this scene has not issued before.
    std::string GetUniqueTestId();

    /// Does nothing at all while the curtain, a reward or another lock shows. Otherwise
    /// `onComplete` is called once, when the puzzle is solved or left, and must call HideTest.
    void StartTest(Test& test, TestCallback onComplete);
    /// Resumes the game.
    void HideTest(TestType type);

private:
    void OnCreate() override { instance = this; }

    std::vector<std::string> trapIds_;
};

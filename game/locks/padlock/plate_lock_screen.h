#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/foundation/ui/closed_by_back.h"
#include "game/locks/padlock/plate_lock_task.h"
#include "game/locks/padlock/plate_lock_task_creator.h"
#include "game/locks/test_callback.h"
#include "platform/scene/behaviour.h"

class PlateLock;

/// Opens and closes the padlock, in which the child hears a word and brings the key to it. It
/// keeps each test's words for as long as the scene lasts.
class PlateLockScreen final : public Behaviour, public IClosedByBack {
public:
    static inline Ref<PlateLockScreen> instance;

    TestCallback OnComplete;

    /// Draws the test's words, unless it has them.
    void InitializePadlock(const std::string& trapId) { tasks_.try_emplace(trapId); }
    void ActivatePadlock(const std::string& trapId);
    bool IsShowingPadlock() const { return static_cast<bool>(currentPadlock_); }
    /// Reports and closes: in the next frame, or after a while if it has been solved.
    void Exit();
    bool CloseByBack() override;

    PlateLockTaskCreator& GetTaskCreator() { return taskCreator_; }
    /// Words from the task creator. They belong to no test.
    std::vector<std::string> GetQuiz() { return taskCreator_.GenerateTask(); }

private:
    void OnCreate() override { instance = this; }
    Routine DelayedDeactivate(float delay, std::shared_ptr<PlateLockResult> result);

    std::map<std::string, PlateLockTask> tasks_;
    std::string currentTrapId_;
    Ref<PlateLock> currentPadlock_;
    bool exiting_ = false;
    PlateLockTaskCreator taskCreator_;
};

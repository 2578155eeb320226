#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event.h"

class SpinnerLockResult;

namespace Tamrion::SpinnerLock {

/// What the parts of the spinner lock share: the puzzle that is open, how it is going, and the
/// cues by which they take their turns.
class Data {
public:
    /// In the order in which they come. The last is raised by each key.
    static inline Event<> onLockAnimationFinished;
    static inline Event<const std::string&> onLetterInPlace;
    static inline Event<> onCombinationFinished;
    static inline Event<> onKeysAnimationFinished;

    static Data& current();

    std::string activeTestID;
    /// The answer first.
    std::vector<std::string> puzzle;
    std::shared_ptr<SpinnerLockResult> result;
    // Of this opening.
    bool isFinished = false;
    int numberOfAttempts = 0;
    float duration = 0;

    /// Begins an opening. A test that has been open before has the same words and result.
    void Init();
    void IncrementNumberOfAttempts();
    void OnComplete();

private:
    struct Task {
        std::vector<std::string> puzzle;
        std::shared_ptr<SpinnerLockResult> result;
    };

    std::map<std::string, Task> tests_;
};

}  // namespace Tamrion::SpinnerLock

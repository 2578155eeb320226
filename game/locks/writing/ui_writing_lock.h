#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/foundation/ui/closed_by_back.h"
#include "game/locks/test_callback.h"
#include "platform/scene/behaviour.h"

class WritingLockResult;

namespace Tamrion::WritingLock {

class Controller;

/// Opens and closes the writing lock, in which the child traces a letter or a short word. It keeps
/// each test's text for as long as the scene lasts. A tap beside the lock leaves it.
class UIWritingLock final : public Behaviour, public IClosedByBack {
public:
    static inline Ref<UIWritingLock> instance;
    static inline Event<> onShow;
    /// One of these two, and then onHide.
    static inline Event<> onSuccess;
    static inline Event<> onFailure;
    static inline Event<> onHide;

    static bool isShowing() { return instance && instance->toggleParent_; }

    /// Does nothing while it is showing. A test that has been open before keeps its text. Without
    /// an id, no result is recorded.
    void Show(const std::string& text, const std::string& testID = {},
              TestCallback onComplete = {});
    /// Once the last stroke is done, only a successful closing counts.
    void Hide(bool success);
    bool CloseByBack() override;

private:
    void OnCreate() override { instance = this; }
    void OnUpdate() override { duration_ += Time::unscaledDeltaTime(); }

    std::shared_ptr<WritingLockResult> ResultFor(const std::string& testID,
                                                 const std::string& text);

    std::map<std::string, std::shared_ptr<WritingLockResult>> tests_;
    // Of this showing.
    Ref<SceneObject> toggleParent_;
    Ref<Controller> controller_;
    std::shared_ptr<WritingLockResult> result_;
    TestCallback onComplete_;
    float duration_ = 0;
};

}  // namespace Tamrion::WritingLock

using Tamrion::WritingLock::UIWritingLock;

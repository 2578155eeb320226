#pragma once

#include <string>

#include "game/foundation/ui/closed_by_back.h"
#include "game/locks/test_callback.h"
#include "platform/scene/behaviour.h"

/// Opens and closes the spinner lock, in which the child reads a word off the wheels and finds
/// the key that says it.
class SpinnerLock final : public Behaviour, public IClosedByBack {
public:
    static inline Ref<SpinnerLock> instance;
    static inline Event<> onShow;
    static inline Event<> onUnlocked;
    static inline Event<> onHide;

    static bool isShowing() { return instance && instance->toggleParent_; }

    /// Does nothing while it is showing. Without an id, the child's record is left alone.
    static void Show(const std::string& testID, TestCallback onFinished = {});
    /// The right key has been turned.
    static void Complete();
    /// Once it is solved, only a `complete` closing counts.
    static void Hide(bool complete);

    bool CloseByBack() override;

private:
    void OnCreate() override { instance = this; }
    void OnUpdate() override;

    TestCallback onFinished_;
    Ref<SceneObject> toggleParent_;
};

#pragma once

#include <string>

#include "game/foundation/state_machine/triggers.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scene_object.h"

/// The base of what speaks beside the story's text, and shows only once that text is solved.
class SpeakingButton : public Behaviour {
public:
    /// The name of its narration.
    std::string audioKey;
    /// All that is seen and touched of it.
    Ref<SceneObject> face;

private:
    void OnStart() override;
    void CheckIfVisible();
};

/// A character's speech bubble. A tap while it speaks does not start it again.
class DialogButton final : public SpeakingButton {
public:
    void OnClick();
};

/// A chapter's title. It ignores taps while it is being read.
class BookButton final : public SpeakingButton {
public:
    void OnClick();
};

/// The title on the cover, which is read anew at every tap.
class BookTitleButton final : public SpeakingButton {
public:
    void OnClick();
};

/// Writes the child's name in the label on its object.
class BookOwnerTag final : public Behaviour {
    void OnStart() override;
};

/// Points out the way back to the map once there is nothing left to solve, until it has been used.
class BookBackButton final : public Behaviour {
public:
    Ref<SceneObject> touchHelper;

    static bool TouchHelperConditionMet();

private:
    void OnUpdate() override { touchHelper->SetActive(TouchHelperConditionMet()); }
};

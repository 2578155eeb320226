#pragma once

#include "platform/scene/behaviour.h"

class Image;
class Label;

/// One choice on a padlock: a plate with a word and a hole. The key fits anywhere on the plate.
class PlateLockKeyhole final : public Behaviour {
public:
    enum class Background { Normal, Highlight, Blank };

    Ref<Image> background;
    Ref<Label> text;
    /// Where a key goes in.
    Ref<SceneObject> hole;
    bool isCorrectAnswer = true;
    bool isEnabled = true;

    bool IsTouchedBy(Vec3 keyTip) const;
    void SetBackground(Background look);
    /// Blanks it for good.
    void DisableChoice();
    /// A vowel takes the colour of the Verozero that eats it.
    void ShowSolved();
};

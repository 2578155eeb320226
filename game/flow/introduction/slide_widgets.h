#pragma once

#include <optional>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/scene/behaviour.h"

class Image;
class Label;
class LayoutElement;

// Parts for a longer deck of slides than the one that ships.

/// A question to a parent with a yes and a no. Touching its description shrinks all the others'.
class PrivacyConsentRadioButtons final : public Behaviour {
public:
    /// Only when a parent answers.
    Event<bool> On_ValueChanged;
    Ref<Label> description;
    Ref<LayoutElement> layoutElement;
    /// The marks of the two answers.
    Ref<Image> yesButtonRadio, noButtonRadio;

    bool HasValue() const { return answer_.has_value(); }
    bool IsOn() const { return answer_ == true; }
    void SetIsOn(bool isOn) { Show(isOn); }
    void Reset() { Show(std::nullopt); }

    void OnClickYes() { Answer(true); }
    void OnClickNo() { Answer(false); }
    void OnClickDescription() { On_Magnify.Raise(this); }

private:
    static inline Event<Ref<PrivacyConsentRadioButtons>> On_Magnify;

    void OnCreate() override;
    void Answer(bool isOn);
    void Show(std::optional<bool> answer);
    void Magnify(const Ref<PrivacyConsentRadioButtons>& chosen);

    std::optional<bool> answer_;
};

/// Shows the one button that leads on from a page.
class IntroductionNavigationMenu final : public Behaviour {
public:
    Ref<SceneObject> pickLanguageButton, nextButton, validateButton, startButton;

    void UpdateNavigationMenu(int pageIndex) const;
};

/// A dot for each page, in the row on its object.
class IntroductionProgressDots final : public Behaviour {
public:
    Color currentDotColor, defaultDotColor;

    void SetNumberOfDots(int count);
    /// A page that has no dot changes nothing.
    void SetPage(int index);

private:
    std::vector<Ref<Image>> dots_;
    int currentIndex_ = 0;
};

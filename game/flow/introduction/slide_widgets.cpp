/*
 * Holds the logic of three small widgets: a yes or no question, a menu that shows one button per
 * page, and a row of dots. The questions are linked by a static event, through which touching one
 * description resizes the others. Dots are rebuilt as a whole when their number changes, and the
 * current page is then coloured again.
 */
#include "game/flow/introduction/slide_widgets.h"

#include "platform/tween/tween.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/widgets/elements.h"

void PrivacyConsentRadioButtons::OnCreate() {
    On_Magnify.Subscribe(this, &PrivacyConsentRadioButtons::Magnify);
    Show(answer_);
}

void PrivacyConsentRadioButtons::Answer(bool isOn) {
    Show(isOn);
    On_ValueChanged.Raise(isOn);
}

void PrivacyConsentRadioButtons::Show(std::optional<bool> answer) {
    answer_ = answer;
    // An empty answer equals neither true nor false, so both marks go out.
    yesButtonRadio->SetEnabled(answer == true);
    noButtonRadio->SetEnabled(answer == false);
}

void PrivacyConsentRadioButtons::Magnify(const Ref<PrivacyConsentRadioButtons>& chosen) {
    constexpr float shrunk = 0.6f, seconds = 0.3f;
    const auto text = description->sceneObject();
    Tween::KillAll(this);
    // Starts from the present scale, so an interrupted change goes on without a jump.
    Tween::Between(this, text->localScale().x, chosen == this ? 1 : shrunk, seconds,
                   [this, text](float scale) {
                       text->SetLocalScale(scale);
                       // The layout has to be told of the scaled height: 100 at a scale of 0.6
                       // asks for 60.
                       layoutElement->SetMinHeight(description->uiRect()->height() * scale);
                   })
        .SetEase(Ease::OutSine);
}

void IntroductionNavigationMenu::UpdateNavigationMenu(int pageIndex) const {
    int page = 0;
    // An index outside 0 to 3 hides all four buttons.
    for (const auto& button : {pickLanguageButton, nextButton, validateButton, startButton})
        button->SetActive(page++ == pageIndex);
}

void IntroductionProgressDots::SetNumberOfDots(int count) {
    for (const auto& dot : std::exchange(dots_, {})) dot->sceneObject()->Destroy();
    for (int i = 0; i < count; i++) {
        dots_.push_back(AddImage(sceneObject(), "Dot", Place::Sized(20, 20),
                                 {.sprite = "basic/shapes/circle"}));
    }
    SetPage(currentIndex_);
}

void IntroductionProgressDots::SetPage(int index) {
    if (index >= 0 && index < std::ssize(dots_)) currentIndex_ = index;
    for (int i = 0; i < std::ssize(dots_); i++)
        dots_[i]->SetColor(i == currentIndex_ ? currentDotColor : defaultDotColor);
}

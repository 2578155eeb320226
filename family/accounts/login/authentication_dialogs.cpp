/*
 * Builds the two dialogs that ask a parent to log in, sign up or skip. Each BuildDialog fills a
 * frame with its own content and then adds an AuthenticationDialog, whose constructor appends the
 * three buttons. When a request comes in, each button is tied to the result that has the same
 * index.
 */
#include "family/accounts/login/authentication_dialogs.h"

#include "family/shell/dialogs/dialog_frame.h"
#include "family/shell/layout/family_page.h"
#include "family/shell/localization/localize_text.h"
#include "platform/ui/layout/layout_element.h"

namespace Zevrin::Family::UserDialogSystem {

namespace {

constexpr Vec2 emblemSize{160, 100};
constexpr float tickSize = 36;
constexpr float spacing = 14;

void AddBenefit(const UiParent& list, const std::string& key) {
    // A text that wraps takes its room from the text, never from the tick, which stays by the
    // first line.
    const auto row =
        AddRow(list, "Benefit", Place::Wide(), {.spacing = spacing, .alignment = Anchors::top});
    const auto tick = AddImage(row, "Tick", Place::Sized(tickSize, tickSize),
                               {.sprite = Sprite("ui/icons/check"), .color = Theme::leaf});
    tick->SetPreservesAspect(true);
    // The minimum and preferred sizes are equal and the flexible width is 0, so a long text can't
    // squeeze the tick and a short one can't let it grow.
    tick->sceneObject()->GetOrAdd<LayoutElement>()->SetOptions({.minWidth = tickSize,
                                                                .minHeight = tickSize,
                                                                .preferredWidth = tickSize,
                                                                .preferredHeight = tickSize,
                                                                .flexibleWidth = 0});
    Localized(AddLabel(row, "Text", Place::Wide(), {.size = 27, .alignment = Anchors::left}), key);
}

}  // namespace

// Buttons land in choices_ in the order of the add calls, which has to match the order of Result's
// values: log in 0, sign up 1, skip 2. As the template is defined here, using it from another
// source file would take an explicit instantiation.
template <class Result>
AuthenticationDialog<Result>::AuthenticationDialog(const DialogFrame& frame) {
    // A click beside the panel must not count as an answer.
    frame.overlayButton->SetInteractable(false);
    const auto column = AddColumn(frame.panel, "Buttons", Place::Wide(), {.spacing = spacing});
    const auto add = [&](const char* name, const char* key, Color color) {
        choices_.push_back(
            Localized(AddTextButton(column, name, Place::Wide(), {.color = color}), key));
    };
    add("LogIn", "login", Theme::teal);
    add("SignUp", "signup", Theme::teal);
    add("Skip", "skip", Theme::sand);
}

template <class Result>
void AuthenticationDialog<Result>::OnRequestSubscribed(const UserDialogParameters&) {
    // The index becomes the answer: choices_[1] gives the value 1, which is Signup in one enum and
    // SignUp in the other.
    for (std::size_t i = 0; i < choices_.size(); i++)
        this->AnswerOnClick(choices_[i], static_cast<Result>(i));
}

void AuthenticationChoicesDialogProvider::BuildDialog(Ref<SceneObject> root) {
    const DialogFrame frame(root);
    AddFamilyEmblem(frame.panel, Place::Sized(emblemSize.x, emblemSize.y));
    Localized(frame.AddHeading(), "login_choices_title");
    Localized(frame.AddText("Message"), "login_choices_message");
    // Added last, so that the buttons come below the heading and message. The frame is local to
    // this call, so the dialog may use it only during construction.
    root->Add<AuthenticationDialog<AuthenticationChoicesDialogResult>>(frame);
}

void AuthenticationBenefitsDialogProvider::BuildDialog(Ref<SceneObject> root) {
    const DialogFrame frame(root);
    Localized(frame.AddHeading(), "login_benefits_title");
    const auto list = AddColumn(frame.panel, "Benefits", Place::Wide(), {.spacing = spacing});
    AddBenefit(list, "login_benefit_profiles");
    AddBenefit(list, "login_benefit_backup");
    AddBenefit(list, "login_benefit_devices");
    root->Add<AuthenticationDialog<AuthenticationBenefitsDialogResult>>(frame);
}

}  // namespace Zevrin::Family::UserDialogSystem

/*
 * Builds the parents' gate and judges the year typed into it. Digits arrive from a keyboard or
 * from the number pad, and both end up in the same field, which OnUpdate looks at on each frame. A
 * complete entry goes to CheckAnswer, which locks the field and answers the request after a short
 * pause. Close is the other way out, used by the close button, the backdrop and a failed try.
 */
#include "family/shell/gates/parents_gate_dialog.h"

#include "family/shell/dialogs/dialog_frame.h"
#include "family/shell/family_manager.h"
#include "family/shell/layout/layout_aids.h"
#include "family/shell/localization/localize_text.h"
#include "platform/async/delayed_call.h"
#include "platform/calendar/date_time.h"
#include "platform/input/input.h"
#include "platform/text/strings.h"
#include "services/analytics/analytics.h"

namespace Zevrin::Family::UserDialogSystem {

namespace {

constexpr int youngestAge = 18;
constexpr int oldestAge = 149;
constexpr int yearDigits = 4;
constexpr float answerSeconds = 0.25f;
constexpr float lockSize = 56;
constexpr Vec2 keySize{104, 76};
constexpr float keySpacing = 10;
constexpr Vec2 fieldSize{200, 88};

// Before the framework's start scene has been loaded there is no Instance, and the event is
// dropped.
void Report(const std::string& event) {
    const auto& family = ZevrinFamilyManager::Instance;
    if (family && family->Analytics) family->Analytics->LogEvent(event);
}

// Compares calendar years only, with both bounds included. In the year 2000, 1982 gives 18 and
// passes, 1983 gives 17 and fails, and 1850 gives 150 and fails. Text that is not a number fails
// too.
bool IsYearOfAnAdult(const std::string& text) {
    const std::optional<int> year = Strings::ParseInt(text);
    if (!year) return false;
    const int age = DateTime::Now().year() - *year;
    return age >= youngestAge && age <= oldestAge;
}

// The manager finds the provider by the result type, so the two public requests differ only in
// whether the dialog can be closed.
Observable<ParentsGateDialogResult> Request(UserDialogManager& manager, bool closeButton) {
    return manager.Request<ParentsGateDialogResult>(
        {.title = FamilyText("parents_gate_parents_only").text(),
         .message = FamilyText("parents_gate_year_born").text(),
         .closeButton = closeButton});
}

}  // namespace

void ParentsGateDialog::Build(Ref<SceneObject> root) {
    const DialogFrame frame(root);
    const auto dialog = root->Add<ParentsGateDialog>();
    dialog->overlayButton_ = frame.overlayButton;
    AddImage(frame.panel, "Lock", Place::Sized(lockSize, lockSize),
             {.sprite = Sprite("ui/icons/lock"), .color = Theme::teal});
    dialog->title = frame.AddHeading();
    dialog->message = frame.AddText("Message");
    const auto entry = AddRow(frame.panel, "Entry", Place::Wide(), {.spacing = keySpacing});
    dialog->inputField_ =
        AddTextField(entry, "Year", Place::Sized(fieldSize.x, fieldSize.y),
                     {.placeholder = FamilyText("parents_gate_year_placeholder").text(),
                      .characterLimit = yearDigits,
                      .textSize = Theme::titleSize});
    BindButtonAnimation(AddRoundButton(entry, "Erase", Place::Sized(keySize.y, keySize.y),
                                       {.icon = "ui/icons/back", .color = Theme::sand}))
        ->onClick.Subscribe(dialog, &ParentsGateDialog::Erase);

    // A tablet may have no keyboard at all.
    const auto pad =
        AddGrid(frame.panel, "NumberPad", {}, {.cellSize = keySize, .spacing = Vec2(keySpacing)});
    // Five columns put the ten keys in two rows, 1 to 5 and 6 to 0.
    pad->SetColumns(5);
    for (const std::string& digit : Strings::Characters("1234567890")) {
        // The keys go through Enter instead of writing to the field themselves, so they go dead
        // together with it.
        AddTextButton(pad, "Key" + digit, {}, {.text = digit, .color = Theme::sand})
            ->onClick.Subscribe(
                dialog, [dialog, digit] { dialog->Enter(dialog->inputField_->text() + digit); });
    }
    dialog->closeButton_ = frame.AddCloseButton();
}

// On an empty field there is nothing to remove, and the field merely gets the focus back.
void ParentsGateDialog::Erase() {
    std::vector<std::string> digits = Strings::Characters(inputField_->text());
    if (!digits.empty()) digits.pop_back();
    Enter(Strings::Join(digits, ""));
}

void ParentsGateDialog::Enter(const std::string& text) {
    // CheckAnswer has locked the field. A key pressed during the pause before the answer must not
    // write into it.
    if (!inputField_->interactable()) return;
    inputField_->SetText(text);
    inputField_->Focus();
}

// One flag governs both ways to close. Without it the button is hidden and the backdrop does not
// react, so only a try at the year ends the dialog from within.
void ParentsGateDialog::OnRequestSubscribed(const UserDialogParameters& parameters) {
    closeButton_->sceneObject()->SetActive(parameters.closeButton);
    overlayButton_->SetInteractable(parameters.closeButton);
    OnClick(closeButton_, [this] { Close(); });
    OnClick(overlayButton_, [this] { Close(); });
    inputField_->Focus();
}

void ParentsGateDialog::OnRequestDisposed() {
    // Drops a pending answer or refocus, which would otherwise run for a request that has ended.
    CancelDelayedCalls(this);
    if (inputField_) inputField_->EndEditing();
}

void ParentsGateDialog::OnRequestEscaped() {
    // The key means nothing to the gate, but it ends the field's editing.
    CallAfter(this, 0, [this] {
        if (inputField_->interactable()) inputField_->Focus();
    });
}

void ParentsGateDialog::OnUpdate() {
    UserDialog::OnUpdate();
    const std::string& text = inputField_->text();
    // CheckAnswer empties the field, so the frames that follow stop here and one entry is not
    // judged twice.
    if (!isWaitingForUser() || text.empty()) return;
    const bool entered =
        Input::WasReleased(KeyCode::Return) || Input::WasReleased(KeyCode::KeypadEnter);
    // Enter with fewer digits uses up the one try: "19" is read as the year 19 and fails on the
    // upper bound.
    if (entered || std::ssize(Strings::Characters(text)) == yearDigits) CheckAnswer();
}

void ParentsGateDialog::CheckAnswer() {
    // Judged before the next line clears the text.
    const bool passed = IsYearOfAnAdult(inputField_->text());
    inputField_->SetText("");
    inputField_->EndEditing();
    inputField_->SetInteractable(false);
    Report(passed ? "Parent Gate Passed Age Validation" : "Parent Gate Failed Age Validation");
    // A wrong year ends through Close, so it reports a second event and gives the same result as
    // closing by hand. The call is made under this dialog, which lets OnRequestDisposed cancel it.
    CallAfter(this, answerSeconds,
              [this, passed] { passed ? Answer(ParentsGateDialogResult::AgeVerified) : Close(); });
}

void ParentsGateDialog::Close() {
    Report("Parent Gate Closed Without Verifying Age");
    Answer(ParentsGateDialogResult::CloseWithoutVerifyingAge);
}

Observable<ParentsGateDialogResult> RequestParentsGateDialog(UserDialogManager& manager) {
    return Request(manager, false);
}

Observable<ParentsGateDialogResult> RequestCancellableParentsGateDialog(
    UserDialogManager& manager) {
    return Request(manager, true);
}

}  // namespace Zevrin::Family::UserDialogSystem

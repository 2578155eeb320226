#include "family/profiles/menu/game_profile_creator_view.h"

#include <algorithm>

#include "platform/async/delayed_call.h"
#include "platform/input/input.h"
#include "platform/text/unicode.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/text_input.h"

namespace ZevrinFamily::Profiles::inline Menu {
namespace {

/// Time to read the panel before a keyboard covers it.
constexpr float focusDelay = 1.5f;

bool IsMoreThanASymbol(char32_t character) {
    return Unicode::IsLetter(character) || Unicode::IsSpaceSeparator(character) ||
           Unicode::IsPunctuation(character) || Unicode::IsNumber(character);
}

}  // namespace

void GameProfileCreatorView::OnCreate() {
    validate->SetInteractable(false);
    validate->onClick.Subscribe(this, &GameProfileCreatorView::Submit);
    cancel->onClick.Subscribe(this, [this] { onGameProfileCancelled.Raise(); });
}

bool GameProfileCreatorView::IsValidNickName(const std::string& nickname) const {
    return Unicode::Length(nickname) <= nicknameMaxLength &&
           std::ranges::any_of(Unicode::Decode(nickname), IsMoreThanASymbol);
}

void GameProfileCreatorView::OnUpdate() {
    if (input->text() == lastInputText_) return;
    lastInputText_ = input->text();
    const bool isValid = IsValidNickName(lastInputText_);
    validate->SetInteractable(isValid);
    // An on-screen keyboard hands its text over together with the key that closes it.
    if (isValid &&
        (Input::WasReleased(KeyCode::Return) || Input::WasReleased(KeyCode::KeypadEnter)))
        Submit();
}

void GameProfileCreatorView::Submit() {
    // A second tap while the panel shrinks away must not make a second child.
    if (visible()) onGameProfileValidated.Raise({.nickname = input->text()});
}

Routine GameProfileCreatorView::SetVisibleAnimation(bool visible) {
    co_await View::SetVisibleAnimation(visible);
    if (!visible) co_return;
    input->SetText("");
    CallAfter(this, focusDelay, [this] {
        if (this->visible()) input->Focus();
    });
}

}  // namespace ZevrinFamily::Profiles::inline Menu

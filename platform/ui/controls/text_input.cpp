/*
 * Edits a string whose positions count decoded characters, not bytes. Changes to the text go
 * through Splice, which filters, applies the limit and sets the caret; SetCaretPosition then calls
 * Show to bring the label, caret and scrolling up to date. While focused, OnUpdate reads the keys
 * and raises one change event for a frame's edits, then onSubmit, then onEndEdit.
 */
#include "platform/ui/controls/text_input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/input/input.h"
#include "platform/text/unicode.h"
#include "platform/ui/graphics/label.h"

namespace {

constexpr double blinkSeconds = 1.1;
constexpr float caretWidth = 3;

int CharacterCount(const std::string& text) {
    return static_cast<int>(Unicode::Decode(text).size());
}

/// What a field can hold of a text. In a single line, a pasted line break parts words.
std::u32string Typable(const std::string& text, bool multiLine) {
    std::u32string typable;
    for (const char32_t character : Unicode::Decode(Unicode::Composed(Unicode::FromBytes(text)))) {
        // A tab, and in a single line also a line feed, becomes a space. A carriage return is
        // dropped as a control character, so a pair of the two gives one space.
        if (character == '\n' || character == '\t') {
            typable += multiLine && character == '\n' ? '\n' : ' ';
        } else if (!Unicode::IsControl(character)) {
            typable += character;
        }
    }
    return typable;
}

}  // namespace

TextInput::TextInput() {
    feedback.pressedScale = 1;
    feedback.pressedTint = {};
}

void TextInput::SetText(const std::string& text) {
    const std::string before = text_;
    SetTextWithoutNotify(text);
    // Raised with a copy, since a listener may call SetText while it still reads the argument.
    if (text_ != before) onValueChanged.Raise(std::string(text_));
}

void TextInput::SetTextWithoutNotify(const std::string& text) {
    Splice(0, CharacterCount(text_), text);
}

void TextInput::Splice(int from, int to, const std::string& text) {
    std::u32string inserted = Typable(text, multiLine);
    std::u32string characters = Unicode::Decode(text_);
    characters.erase(from, to - from);
    if (characterLimit > 0) {
        // Only the new text is cut: with a limit of 5, putting xyz after the ab of abcd leaves
        // room for 1 and gives abxcd. The room must not be negative, as it would be after the
        // limit was lowered below the present length, since substr would take that as a huge
        // count.
        const int room = std::max(characterLimit - static_cast<int>(characters.size()), 0);
        inserted = inserted.substr(0, room);
    }
    text_ = Unicode::Encode(characters.insert(from, inserted));
    SetCaretPosition(from + static_cast<int>(inserted.size()));
}

void TextInput::SetCaretPosition(int position) {
    caret_ = std::clamp(position, 0, CharacterCount(text_));
    // Starts the blink anew, so a caret that has just moved is visible.
    blinkStart_ = Time::realTime();
    Show();
}

void TextInput::Focus() {
    focusWanted_ = !isActiveAndEnabled();
    if (focusWanted_ || !interactable()) return;
    Select();
    // Only a newly gained focus notes the frame; a repeated call must not make OnUpdate skip that
    // frame's keys.
    if (!std::exchange(focused_, true)) focusedInFrame_ = Time::frameCount();
    SetCaretPosition(CharacterCount(text_));
}

void TextInput::EndEditing() {
    focusWanted_ = false;
    // Cleared before the event, so a listener that ends the editing again does not raise it twice.
    if (!std::exchange(focused_, false)) return;
    Show();
    onEndEdit.Raise(std::string(text_));
}

void TextInput::OnEnable() {
    Control::OnEnable();
    focused_ = false;  // It may be the copy of one that had the focus.
    Show();
    if (focusWanted_) Focus();
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (!IsHeldBy(event)) return;
    // Asked first, since getting the focus moves the text.
    const auto point = label ? label->uiRect()->ScreenToLocal(event.position) : std::nullopt;
    Focus();
    if (point) SetCaretPosition(label->block().CaretNear(*point));
}

void TextInput::OnUpdate() {
    if (focused_) {
        const UiRect& field = *uiRect();
        Input::RequestKeyboard(
            {field.LocalToScreen(field.rect().min), field.LocalToScreen(field.rect().max)});
    }
    // The key that led to the focus is not meant for this field.
    if (!focused_ || Time::frameCount() == focusedInFrame_) return;
    if (caret) {
        const double phase = std::fmod(Time::realTime() - blinkStart_, blinkSeconds);
        caret->SetAlpha(phase < blinkSeconds / 2 ? 1 : 0);
    }
    if (!responds()) return;

    const std::string before = text_;
    ReadEdits();
    ReadCaretKeys();
    const bool returned = Input::WasTyped(KeyCode::Return) || Input::WasTyped(KeyCode::KeypadEnter);
    if (returned && multiLine) Splice(caret_, caret_, "\n");
    if (text_ != before) onValueChanged.Raise(std::string(text_));

    const bool submitted = returned && !multiLine;
    if (submitted) onSubmit.Raise(std::string(text_));
    if (submitted || Input::WasPressed(KeyCode::Escape)) EndEditing();
}

void TextInput::ReadEdits() {
    if (!Input::typedText().empty()) Splice(caret_, caret_, Input::typedText());
    const bool control =
        Input::IsHeld(KeyCode::LeftControl) || Input::IsHeld(KeyCode::RightControl);
    if (control && Input::WasTyped(KeyCode::V)) Splice(caret_, caret_, Input::clipboard());
    // Backspace needs the check, since erasing from -1 would throw. Delete at the end of the text
    // needs none: erase takes only what is there.
    if (Input::WasTyped(KeyCode::Backspace) && caret_ > 0) Splice(caret_ - 1, caret_, {});
    if (Input::WasTyped(KeyCode::Delete)) Splice(caret_, caret_ + 1, {});
}

void TextInput::ReadCaretKeys() {
    if (Input::WasTyped(KeyCode::LeftArrow)) SetCaretPosition(caret_ - 1);
    if (Input::WasTyped(KeyCode::RightArrow)) SetCaretPosition(caret_ + 1);
    if (Input::WasTyped(KeyCode::Home)) SetCaretPosition(0);
    if (Input::WasTyped(KeyCode::End)) SetCaretPosition(CharacterCount(text_));
    const int lines = Input::WasTyped(KeyCode::UpArrow) - Input::WasTyped(KeyCode::DownArrow);
    if (lines != 0 && multiLine && label) {
        // Looks one caret height above or below the caret's middle; y grows upwards. Both keys
        // together cancel out.
        const Rect at = label->block().CaretAt(caret_);
        SetCaretPosition(label->block().CaretNear(at.center() + Vec2(0, lines * at.height())));
    }
}

void TextInput::Show() {
    if (placeholder) placeholder->SetEnabled(text_.empty());
    if (caret) caret->SetEnabled(focused_);
    if (!label) return;
    label->SetText(text_);
    const Ref<UiRect>& holder = label->uiRect();
    if (!focused_) {
        holder->SetAnchoredPosition({});
        return;
    }

    const Rect at = label->block().CaretAt(caret_);
    if (caret) {
        caret->uiRect()->SetSize({caretWidth, at.height()});
        caret->sceneObject()->SetLocalPosition(at.center());
    }

    // Moved as little as keeps the caret in view, and never further than the text's end needs.
    const Rect view = holder->rect();
    const Rect end = label->block().CaretAt(CharacterCount(text_));
    Vec2 shift{};
    if (multiLine) {
        shift.y =
            Math::Clamp(holder->anchoredPosition().y, view.min.y - at.min.y, view.max.y - at.max.y);
        shift.y = std::max(std::min(shift.y, view.min.y - end.min.y), 0.f);
    } else {
        // The bounds are the shifts that put the caret at the view's left and right edges. With a
        // view from 0 to 200 and a caret from 250 to 253 they are -250 and -53, so unshifted text
        // moves by -53.
        shift.x =
            Math::Clamp(holder->anchoredPosition().x, view.min.x - at.min.x, view.max.x - at.max.x);
        // Text that has become shorter moves back until its end meets the right edge; the limit of
        // 0 comes last, so text that fits stays unshifted.
        shift.x = std::min(std::max(shift.x, view.max.x - end.max.x), 0.f);
    }
    holder->SetAnchoredPosition(shift);
}

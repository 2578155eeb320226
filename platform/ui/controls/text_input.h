#pragma once

#include <string>

#include "platform/ui/controls/control.h"

class Graphic;
class Label;

/// A field to type in. A tap or Focus starts the editing; Escape, a press elsewhere and, in a
/// single line, Return end it.
class TextInput final : public Control {
public:
    static constexpr bool copyable = true;

    TextInput();

    /// Only on a change, be it by typing or by SetText.
    Event<const std::string&> onValueChanged;
    /// However the editing ended.
    Event<const std::string&> onEndEdit;
    /// When Return ended it, before onEndEdit.
    Event<const std::string&> onSubmit;

    /// Shows the text. It fills its parent, and is moved within it to keep the caret in view.
    Ref<Label> label;
    /// Optional: shown while the text is empty.
    Ref<Graphic> placeholder;
    /// Optional: a child of the label, which blinks where the next character goes.
    Ref<Graphic> caret;

    bool multiLine = false;
    /// In characters; 0 for none.
    int characterLimit = 0;

    const std::string& text() const { return text_; }
    /// Drops what could not be typed: control characters, and whatever is over the limit.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    bool isFocused() const { return focused_; }
    /// Selects it and puts the caret at the end. One that is not enabled yet begins once it is.
    void Focus();
    void EndEditing();

    /// The number of characters before the caret.
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int position);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDeselected() override { EndEditing(); }
    void OnPointerDown(const PointerEvent& event) override;

    void ReadEdits();
    void ReadCaretKeys();
    /// Replaces the characters from `from` up to `to`, and puts the caret after the new ones.
    void Splice(int from, int to, const std::string& text);
    void Show();

    std::string text_;
    int caret_ = 0;
    bool focused_ = false;
    bool focusWanted_ = false;
    std::int64_t focusedInFrame_ = 0;
    double blinkStart_ = 0;
};

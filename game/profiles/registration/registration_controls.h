#pragma once

#include <functional>
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/ui/widgets/theme.h"

class Button;
class Label;
class TextInput;

/// Asks for a player's name, and answers once for each time that it is set up.
class NameInput final : public Behaviour {
public:
    using Callback = std::function<void(const std::string&)>;

    /// Of the confirm button.
    Color ValidColor = Theme::leaf;
    Color InvalidColor = Theme::track;
    Ref<TextInput> nameField;
    Ref<Label> title;
    Ref<Button> confirmButton;

    /// The title's key may be empty, to keep the title. Its "{0}" is the default text.
    void Initalize(const std::string& defaultText, Callback callback,
                   const std::string& alternateTitleTextPath);

private:
    void OnCreate() override;
    void OnValueChanged();
    void OnConfirm();

    Callback callback_;
};

/// A tester's switch for the check of devices in cloud saving. It lasts until the app ends.
class ToggleCloudsavingButton final : public Behaviour {
public:
    Ref<Label> label;

    void OnClick();

private:
    void OnStart() override { Show(); }
    void Show();
};

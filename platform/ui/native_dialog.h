#pragma once

#include <functional>
#include <optional>
#include <string>

/// The device's own alert: a plain box above everything, which outlasts scene loads. The app runs
/// on behind it, out of reach of fingers. There is one at a time; a new one replaces it.
///
///     NativeDialog::Show({.title = title, .message = message, .positive = {{"Retry", retry}}});
class NativeDialog {
public:
    struct Choice {
        std::string caption;
        /// Runs after the dialog has closed, perhaps scenes later: capture Refs. May be empty.
        std::function<void()> action;
    };

    struct Content {
        std::string title;
        std::string message;
        /// The buttons, which are the objects "Positive", "Negative" and "Neutral".
        std::optional<Choice> positive, negative, neutral;
        /// For a notice with one button, which a tap anywhere then presses: it must never stop a
        /// child who cannot read it.
        bool anyTapCloses = false;
    };

    static void Show(Content content);
    /// Closes it without running an action.
    static void Dismiss();

    static bool isShowing() { return current().has_value(); }
    /// What it shows now.
    static const std::optional<Content>& current();
};

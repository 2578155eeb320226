#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tumo::UI::Alerts {

/// What an alert says, and its buttons. Texts are given as localization keys and translated at
/// once; one that is no key is shown as it is.
///
///     AlertConfig().SetTitle("Generic.Alert.Error").AddButton("Generic.Alert.Retry",
///     retry).Show();
class AlertConfig {
public:
    /// It may run scenes later, so it should capture Refs. May be empty.
    using Action = std::function<void()>;

    struct ButtonConfig {
        /// Exactly as it is shown.
        std::string text;
        Action action;
    };

    AlertConfig() = default;
    AlertConfig(const std::string& titleKey, const std::string& descriptionKey,
                std::vector<ButtonConfig> buttons = {});

    AlertConfig& SetTitle(const std::string& key);
    AlertConfig& SetDescription(const std::string& key);
    AlertConfig& AddButton(const std::string& key, Action onPressed = {});
    AlertConfig& SetNeutralButton(const std::string& key, Action onPressed = {});
    /// There is one of each of these two: a second call replaces the first.
    AlertConfig& SetPositiveButton(const std::string& key, Action onPressed = {});
    AlertConfig& SetNegativeButton(const std::string& key, Action onPressed = {});

    const std::string& title() const { return title_; }
    const std::string& description() const { return description_; }
    /// The negative one, those that were added, and the positive one.
    std::vector<ButtonConfig> GetButtons() const;

    void Show() const;

    static std::string GetLocalizedText(const std::string& key);

private:
    std::string title_;
    std::string description_;
    std::vector<ButtonConfig> buttons_;
    std::optional<ButtonConfig> negative_;
    std::optional<ButtonConfig> positive_;
};

}  // namespace Tumo::UI::Alerts

/*
 * Gathers an alert's texts and buttons through setters that can be chained, then hands a copy to
 * Alert. Texts are looked up when they are set, so a later change of language does not alter them.
 * The order of the buttons is settled only in GetButtons.
 */
#include "game/foundation/alerts/alert_config.h"

#include "game/foundation/alerts/alert.h"
#include "game/foundation/texts.h"

namespace Tumo::UI::Alerts {

// The title and description are translated here, but the buttons' texts are taken as they are
// given.
AlertConfig::AlertConfig(const std::string& titleKey, const std::string& descriptionKey,
                         std::vector<ButtonConfig> buttons)
    : title_(GetLocalizedText(titleKey)),
      description_(GetLocalizedText(descriptionKey)),
      buttons_(std::move(buttons)) {}

AlertConfig& AlertConfig::SetTitle(const std::string& key) {
    title_ = GetLocalizedText(key);
    return *this;
}

AlertConfig& AlertConfig::SetDescription(const std::string& key) {
    description_ = GetLocalizedText(key);
    return *this;
}

AlertConfig& AlertConfig::AddButton(const std::string& key, Action onPressed) {
    buttons_.push_back({GetLocalizedText(key), std::move(onPressed)});
    return *this;
}

AlertConfig& AlertConfig::SetNeutralButton(const std::string& key, Action onPressed) {
    // Neutral buttons share the list with added ones, so a second call adds another and replaces
    // nothing.
    return AddButton(key, std::move(onPressed));
}

AlertConfig& AlertConfig::SetPositiveButton(const std::string& key, Action onPressed) {
    positive_ = ButtonConfig{GetLocalizedText(key), std::move(onPressed)};
    return *this;
}

AlertConfig& AlertConfig::SetNegativeButton(const std::string& key, Action onPressed) {
    negative_ = ButtonConfig{GetLocalizedText(key), std::move(onPressed)};
    return *this;
}

// The order does not depend on when the negative and positive buttons were set: with A and B
// added, it is negative, A, B, positive. It works on a copy, so repeated calls give the same
// result.
std::vector<AlertConfig::ButtonConfig> AlertConfig::GetButtons() const {
    std::vector<ButtonConfig> all = buttons_;
    if (negative_) all.insert(all.begin(), *negative_);
    if (positive_) all.push_back(*positive_);
    return all;
}

void AlertConfig::Show() const {
    // Alert takes its own copy, so this object may be a temporary.
    Alert::Show(*this);
}

std::string AlertConfig::GetLocalizedText(const std::string& key) {
    return GameTexts().TryTranslate(key).value_or(key);
}

}  // namespace Tumo::UI::Alerts

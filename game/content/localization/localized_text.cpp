/*
 * Writes a translated text into the label or world text on the same object, when enabled and after
 * each refresh event. Unsubscribing on disable keeps the event from reaching a disabled component.
 */
#include "game/content/localization/localized_text.h"

#include "game/content/localization/localization_manager.h"
#include "platform/text/world_text.h"

namespace Tumo {

void LocalizedText::OnEnable() {
    LocalizationManager::On_RefreshLocalizationEvent.Subscribe(this, &LocalizedText::Refresh);
    Refresh();
}

void LocalizedText::OnDisable() {
    LocalizationManager::On_RefreshLocalizationEvent.Unsubscribe(this);
}

void LocalizedText::Refresh() {
    // An explicit key wins. Without one, selectedKey_ is a position in the file's order, 0 being
    // the first key, and at() throws if it lies past the end.
    const std::string text = LocalizationManager::GetTranslation(
        key_.empty() ? LocalizationManager::TextKeys().at(selectedKey_) : key_);
    if (const auto label = Get<Label>()) label->SetText(text);
    if (const auto worldText = Get<WorldText>()) worldText->SetText(text);
}

}  // namespace Tumo

Ref<Label> AddLocalizedLabel(const UiParent& parent, std::string name, const Place& place,
                             std::string key, const LabelOptions& options) {
    return Localize(AddLabel(parent, std::move(name), place, options), std::move(key));
}

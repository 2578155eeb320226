/*
 * Sets the picture when the component is enabled and again at each refresh event, until it is
 * disabled.
 */
#include "game/content/localization/localized_image.h"

#include "game/content/localization/localization_manager.h"
#include "platform/ui/graphics/image.h"

void LocalizedImage::OnEnable() {
    LocalizationManager::On_RefreshLocalizationEvent.Subscribe(this, &LocalizedImage::Refresh);
    Refresh();
}

void LocalizedImage::OnDisable() {
    LocalizationManager::On_RefreshLocalizationEvent.Unsubscribe(this);
}

void LocalizedImage::Refresh() {
    if (const auto image = Get<Image>()) {
        // The Language's number is the index; too short a list makes at() throw.
        image->SetSprite(
            localizedSprites_.at(static_cast<int>(LocalizationManager::GetLanguage())));
    }
}

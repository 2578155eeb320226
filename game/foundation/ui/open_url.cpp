/*
 * Translates the key at the moment of the click, so the address suits the current language; the
 * editor just logs it.
 */
#include "game/foundation/ui/open_url.h"

#include "game/foundation/current_language.h"
#include "game/foundation/texts.h"
#include "platform/core/log.h"
#include "platform/device/device.h"

void OpenUrl::OnClick() {
    const std::string url = GameTexts().Translate(localizationString, CurrentLanguage());
    if (Device::app().isEditor) {
        Log::Info(url);
    } else {
        Device::OpenUrl(url);
    }
}

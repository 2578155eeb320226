#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/async/routine.h"

enum class Language;

/// The service that offers language packs. Its addresses are settings, and as shipped there are
/// none.
namespace LanguagePackService {

/// Whether there is somewhere to fetch packs from, and somewhere to ask for their versions.
bool OffersDownloads();
bool OffersUpdates();

std::string GetAssetBundleURL(Language language);
std::string GetAssetBundleMetaURL(Language language);
std::string GetAssetBundleVersionURL(Language language);

/// "1.2.10" gives "010210".
std::string ParsedGameVersion(std::string_view raw);
/// That of this app.
std::string GetParsedGameVersion();

/// Answers nothing if the service cannot say.
Routine GetLatestAssetBundleVersion(Language language,
                                    std::function<void(std::optional<int>)> answer);

/// What has just been fetched is the newest there is, whatever its meta says, until the app ends.
void NoteFetched(Language language);
bool WasFetched(Language language);

}  // namespace LanguagePackService

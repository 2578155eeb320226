/*
 * Builds the addresses of packs, metas and versions from configured patterns, and asks the service
 * for the newest version number. Filled puts the platform, the game version and the bundle's name
 * into each pattern. A version request that fails gives an empty answer, which the manager treats
 * as unknown. The languages fetched in this run are kept in memory only, so that the manager can
 * skip the check for them.
 */
#include "game/content/packs/language_pack_service.h"

#include <set>

#include "game/content/packs/asset_bundle_manager.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/config/service_settings.h"
#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/storage/json.h"
#include "platform/text/strings.h"

namespace LanguagePackService {
namespace {

constexpr float versionTimeoutSeconds = 15;

Static<std::set<Language>> fetched;

struct LatestVersion {
    // Below anything VersionIn accepts, so a reply that leaves it untouched counts as no answer,
    // while 0 is a real version.
    int lastAssetBundleVersion = -1;

    void Describe(JsonFields& f) { f("lastAssetBundleVersion", lastAssetBundleVersion); }
};

const BuildVariation& Build() {
    return *Globals::currentBuildVariation();
}

std::string VersionPattern() {
    const ServiceSettings& settings = ServiceSettings::current();
    const std::string& base = Build().useStagingRepository ? settings.languagePackStagingServiceUrl
                                                           : settings.languagePackServiceUrl;
    // The build's own pattern may be empty too, and then OffersUpdates is false.
    if (base.empty()) return Build().languagePackLatestVersionUrl;
    // The placeholders stay in for Filled to replace. For "us_english" in version 1.2.10 the path
    // ends in "/android/010210/us_english/latestversion".
    return Strings::TrimEnd(base, U"/") + "/api/assetbundles/{0}/{1}/{2}/latestversion";
}

std::string Filled(const std::string& pattern, Language language) {
    return Strings::Fill(
        pattern, {"android", GetParsedGameVersion(), AssetBundleManager::BundleName(language)});
}

// The try spans the whole function, so a malformed body gives nothing, just like a failed request.
std::optional<int> VersionIn(const HttpResponse& response) try {
    if (!response.succeeded()) {
        Log::Info("Assetbundle version check failed silently. {} {}", response.error,
                  response.status);
        return {};
    }
    const int version = ReadJson<LatestVersion>(response.body).lastAssetBundleVersion;
    return version >= 0 ? std::optional(version) : std::nullopt;
} catch (const FormatError&) {
    return {};
}

}  // namespace

bool OffersDownloads() {
    return !Build().languagePackUrl.empty() && !Build().languagePackMetaUrl.empty();
}

// A version address alone is not enough: an update deletes the old download, and there must be
// somewhere to fetch the new one from.
bool OffersUpdates() {
    return OffersDownloads() && !VersionPattern().empty();
}

std::string GetAssetBundleURL(Language language) {
    return Filled(Build().languagePackUrl, language);
}

std::string GetAssetBundleMetaURL(Language language) {
    return Filled(Build().languagePackMetaUrl, language);
}

std::string GetAssetBundleVersionURL(Language language) {
    return Filled(VersionPattern(), language);
}

std::string ParsedGameVersion(std::string_view raw) {
    std::string parsed;
    // Pads each part on the left to two digits, but never cuts: "7.0.0" gives "070000", and
    // "1.2.100" gives "0102100".
    for (const std::string& part : Strings::Split(raw, ".")) parsed += fmt::format("{:0>2}", part);
    return parsed;
}

std::string GetParsedGameVersion() {
    return ParsedGameVersion(Device::app().version);
}

// The parameters are taken by value because the coroutine still needs them after its wait. The
// answer is called once the transfer is over, whether it succeeded or not.
Routine GetLatestAssetBundleVersion(Language language,
                                    std::function<void(std::optional<int>)> answer) {
    const HttpTransfer transfer = Http::Start(
        {.url = GetAssetBundleVersionURL(language), .timeoutSeconds = versionTimeoutSeconds});
    co_await transfer.UntilDone();
    answer(VersionIn(transfer.response()));
}

void NoteFetched(Language language) {
    fetched->insert(language);
}

bool WasFetched(Language language) {
    return fetched->contains(language);
}

}  // namespace LanguagePackService

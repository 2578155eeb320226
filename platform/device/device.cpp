/*
 * Answers questions about the app and its device, and passes the app's requests on to the system.
 * Start notes whether the run is headless, and what touches the world outside depends on that: a
 * normal run calls System, while a headless one records the request, imitates its effect or does
 * nothing. The facts are held apart from that state and can be edited in place.
 */
#include "platform/device/device.h"

#include <algorithm>

#include "platform/core/guid.h"
#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/device/shared_keystore.h"
#include "platform/device/system.h"
#include "platform/runtime/application.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/text/url.h"

namespace System = detail::System;

namespace {

constexpr std::string_view folderName = "tumo";

struct State {
    // Holds until Start says otherwise, so a link opened before then is only recorded.
    bool headless = true;
    bool keepsAwake = false;
    std::string launchUrl;
    std::string installId;
    std::vector<std::string> openedUrls;
    std::map<std::string, std::string> crashMetadata;
};

Static<State> state;

Static<AppFacts> appFacts{[] {
    return AppFacts{
        .identifier = "com.zevrin.tumo",
        .productName = "Tumo",
        .version = TUMO_VERSION,
        .versionCode = TUMO_VERSION_CODE,
        .isDevelopment = TUMO_DEVELOPMENT,
        .installMode = TUMO_DEVELOPMENT ? "DeveloperBuild" : "Adhoc",
    };
}};

Static<DeviceFacts> deviceFacts{[] {
    DeviceFacts facts = System::ReadFacts();
    // Keeps a headless run from depending on the machine's own locale. In a normal run, Start puts
    // the user's in its place.
    facts.locale = "en-US";
    return facts;
}};

}  // namespace

AppFacts& Device::EditApp() {
    return *appFacts;
}

DeviceFacts& Device::EditFacts() {
    return *deviceFacts;
}

SystemLanguage Device::language() {
    using enum SystemLanguage;
    static constexpr std::pair<std::string_view, SystemLanguage> languages[] = {
        {"", Unknown},   {"da", Danish},    {"de", German},    {"en", English},  {"es", Spanish},
        {"fi", Finnish}, {"fr", French},    {"it", Italian},   {"ja", Japanese}, {"nb", Norwegian},
        {"nl", Dutch},   {"nn", Norwegian}, {"no", Norwegian}, {"pl", Polish},   {"pt", Portuguese},
        {"sv", Swedish}, {"tr", Turkish},   {"uk", Ukrainian},
    };
    const std::string_view locale = facts().locale;
    for (const auto& [code, language] : languages) {
        // Only what stands before the first hyphen counts, so "fr-CA" matches "fr"; without a
        // hyphen the whole locale is compared. An empty one matches the first entry and gives
        // Unknown, not Other.
        if (code == locale.substr(0, locale.find('-'))) return language;
    }
    return Other;
}

StorageSpace Device::Space() {
    if (facts().space) return *facts().space;
    std::error_code failure;
    // This overload reports a failure through the code instead of throwing, which leads to the
    // zeros below.
    const auto space = std::filesystem::space(Folders::persistent(), failure);
    if (failure) return {};
    // Shifting by 20 divides by 1048576 and rounds down: 5000000 bytes make 4.
    const auto megabytes = [](std::uintmax_t bytes) { return std::int64_t(bytes >> 20); };
    return {megabytes(space.available), megabytes(space.capacity)};
}

std::string Device::InstallId() {
    if (!state->installId.empty()) return state->installId;
    // Not a preference, since signing out deletes all of those.
    const auto file = Folders::platform() / "install-id";
    // Made before the file is read, as it serves twice: its length is what a stored id must have,
    // and it stands in if the file cannot be read or written.
    state->installId = Guid::New();
    try {
        const std::string stored = Files::Exists(file) ? Files::ReadText(file) : "";
        // An empty or cut-off file differs in length, so it is replaced with the new id.
        if (stored.size() == state->installId.size()) {
            state->installId = stored;
        } else {
            Files::Replace(file, state->installId);
        }
    } catch (const FileError& error) {
        Log::Warning("The installation's id lasts for this run only: {}", error.what());
    }
    return state->installId;
}

std::filesystem::path Device::UserDataFolder() {
    return System::DataHome() / folderName;
}

std::filesystem::path Device::UserConfigFolder() {
    return System::ConfigHome() / folderName;
}

bool Device::OpenUrl(const std::string& url) {
    // The URL stays out of the log: a sign-in's holds secrets.
    const auto parts = Url::Parse(url);
    if (!parts || parts->scheme == "file") {
        Log::Warning("Refused to open a link that is malformed or names a file");
        return false;
    }
    if (state->headless) {
        state->openedUrls.push_back(url);
    } else if (!System::OpenUrl(url)) {
        Log::Warning("No program could be started for a {} link", parts->scheme);
        return false;
    }
    // Raised in both kinds of run, but only after the URL has been recorded or handed over; a
    // refused or failed one returns earlier.
    onUrlOpened.Raise(url);
    return true;
}

const std::vector<std::string>& Device::openedUrls() {
    return state->openedUrls;
}

const std::string& Device::launchUrl() {
    return state->launchUrl;
}

bool Device::IsAppInstalled(std::string_view identifier) {
    if (identifier == app().identifier) return true;
    if (std::ranges::count(facts().installedApps, identifier) > 0) return true;
    // The order keeps the system from being asked in a headless run, or about an identifier that
    // is not a plain name.
    return !state->headless && Files::IsPlainName(identifier) &&
           System::IsAppInstalled(std::string(identifier));
}

bool Device::keepsAwake() {
    return state->keepsAwake;
}

void Device::SetKeepsAwake(bool awake) {
    // Noted in a headless run too, so keepsAwake always tells what was last asked for.
    state->keepsAwake = awake;
    if (!state->headless) System::SetKeepsAwake(awake);
}

// Takes the flag as an argument because the state does not hold the real one until Start.
void Device::TellStartFailure(bool headless, const std::string& title, const std::string& message) {
    if (!headless) System::ShowStartFailure(title, message);
}

void Device::MoveToBackground() {
    // Here no system will pause the app in answer, so the pause is set directly.
    if (state->headless) return Application::SetPaused(true);
    System::MoveToBackground();
}

const std::map<std::string, std::string>& Device::crashMetadata() {
    return state->crashMetadata;
}

void Device::SetCrashMetadata(const std::string& key, const std::string& value) {
    // Erased first because emplace would leave an existing value as it was. An empty value
    // therefore just removes the key.
    state->crashMetadata.erase(key);
    if (!value.empty()) state->crashMetadata.emplace(key, value);
}

Task<> Device::StartRemoteServices() {
    co_return;
}

void Device::Start(bool headless, const std::string& launchUrl) {
    state->headless = headless;
    state->launchUrl = launchUrl;
    // A headless run keeps its keystore in the platform's folder, away from the one in the user's
    // data home.
    SharedKeystore::UseFile((headless ? Folders::platform() : System::DataHome() / "zevrin") /
                            "keystore.json");
    if (!headless) EditFacts().locale = System::ReadLocale();
}

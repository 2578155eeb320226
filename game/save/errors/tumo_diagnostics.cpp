/*
 * Packs the save folder into one compressed archive and posts it to the address of the current
 * build. Send first writes a few preferences into the folder as a file, then zips the folder, then
 * reads the archive back and hands it to a web worker together with a form describing the device
 * and the build. The outcome comes later through a callback, which informs the caller first and
 * then, where due, the player. Both made files stay in the save folder until DeletePackage removes
 * them.
 */
#include "game/save/errors/tumo_diagnostics.h"

#include <utility>
#include <vector>

#include "family/accounts/access/login_access.h"
#include "family/shell/family_manager.h"
#include "game/foundation/alerts/alert.h"
#include "game/foundation/alerts/alert_config.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/network/web_worker.h"
#include "game/save/errors/error_log.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/archive.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "platform/storage/preferences.h"

namespace {

constexpr const char* archiveName = "diagnostics.tar.gz";
// Given to every entry alike, in place of the file's own mode and owner.
constexpr int entryMode = 0777;
constexpr int entryOwner = 61;

// The name stays "anonymous" when the scene has no family manager, when that has no access
// controller yet, or when asking for the id throws an Error.
std::string UserId() {
    try {
        const auto family = SceneObject::FindAny<ZevrinFamilyManager>();
        if (family && family->LoginAccessController)
            return family->LoginAccessController->CurrentUserID();
    } catch (const Error&) {
        // The report is worth sending without.
    }
    return "anonymous";
}

/// The outcome may come in any scene, and not all have an alert panel.
void Tell(const std::string& title, const std::string& description) {
    using namespace Tumo::UI::Alerts;
    // Without a panel the outcome goes to the log only.
    if (!Alert::instance) return Log::Info("{} {}", title, description);
    AlertConfig(title, description).AddButton("Ok").Show();
}

}  // namespace

void TumoDiagnostics::Send(const std::string& automaticMessage, bool notifyPlayer,
                           std::function<void(bool)> onComplete) {
    const BuildVariation& build = *Globals::currentBuildVariation();
    if (build.diagnosticsUrl.empty()) {
        if (onComplete) onComplete(false);
        return;
    }
    // The dump must come before the zipping, which takes in whatever files the folder holds at
    // that moment.
    DumpPreferences();
    ZipEverything();
    // Held in memory from here on, so the upload does not need the file on disk.
    std::string archive = Files::ReadBytes(pathToZip());
    const WebWorker::FormData form{
        {"accountEmail", UserId()},
        {"fileName", archiveName},
        {"operatingSystem", Device::facts().operatingSystem},
        {"automaticMessage", automaticMessage + " - " + EnumName(build.branding)},
        {"version", Device::app().version},
        {"productName", Device::app().productName},
    };
    // Everything is captured by value, since the answer may arrive after Send has returned.
    const auto report = [notifyPlayer, onComplete = std::move(onComplete)](
                            bool ok, const std::string& text) {
        if (onComplete) onComplete(ok);
        // A failure is shown even if notifyPlayer is false, which silences only the thanks.
        if (!ok) {
            Log::Error(text);
            Tell("Generic.Alert.Error", text);
        } else if (notifyPlayer) {
            Tell("Report Sent!",
                 "The team has recived data that will help us resolve your issue as quickly as "
                 "possible. Thanks!");
        }
    };
    WebWorkerFactory::HireWorker()->PostFile(build.diagnosticsUrl, form, std::move(archive),
                                             report);
}

void TumoDiagnostics::DeletePackage() {
    Files::Delete(pathToZip());
    Files::Delete(pathToDump());
}

std::filesystem::path TumoDiagnostics::pathToZip() {
    return SaveManager::GetSavePath() / archiveName;
}

std::filesystem::path TumoDiagnostics::pathToDump() {
    return SaveManager::GetSavePath() / "pPrefsDump.json";
}

void TumoDiagnostics::DumpPreferences() {
    // Only what is named here: the preferences also hold the account's tokens.
    Json dump = Json::object();
    for (const char* key : {Tumo::Diagnostics::ErrorLog::currentKey, "tokenValidTo"})
        dump[key] = Preferences::GetString(key);
    // The play time of each save lies in the preferences and not in the save's own file, so it has
    // to be copied here to reach the package.
    for (const auto& [fileId, info] : SaveManager::profilesOnDisk()) {
        const std::string key = Profile::PlayTimeKey(fileId);
        dump[key] = std::to_string(Preferences::GetInt(key));
    }
    Files::Write(pathToDump(), WriteJson(dump));
}

void TumoDiagnostics::ZipEverything() {
    // The last report's archive lies in the same folder and would otherwise be packed into the new
    // one.
    Files::Delete(pathToZip());
    std::vector<ArchiveEntry> entries;
    for (const auto& file : Files::List(SaveManager::GetSavePath())) {
        // The device's own spare of a save that the package holds already.
        if (file.extension() == Profile::lastGoodCopyExtension) continue;
        entries.push_back({file.filename(), Files::ReadBytes(file), Files::WriteTime(file),
                           entryMode, entryOwner});
    }
    Files::Write(pathToZip(), Archives::Gzip(Archives::Tar(entries)));
}

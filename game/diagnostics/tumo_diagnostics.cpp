/*
 * Packs the save folder into a compressed archive in memory and posts it, with facts of the app
 * and the device, to the address in the build's configuration. Send does the packing itself,
 * before it returns; the upload then goes on alone and reports through onComplete and alerts.
 */
#include "game/diagnostics/tumo_diagnostics.h"

#include <utility>
#include <vector>

#include "family/accounts/access/login_access.h"
#include "family/shell/family_manager.h"
#include "game/foundation/alerts/alert_config.h"
#include "game/foundation/config/globals.h"
#include "game/save/save_manager.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/archive.h"
#include "platform/storage/files.h"

namespace {

constexpr const char* archiveName = "diagnostics.tar.gz";

// Reads each listed file whole into memory, so the archive costs at least the size of the saves.
// Entries carry the bare file name, without the folder, and keep their write time.
std::string PackSaveFolder() {
    std::vector<ArchiveEntry> entries;
    for (const auto& file : Files::List(SaveManager::GetSavePath())) {
        entries.push_back({file.filename(), Files::ReadBytes(file), Files::WriteTime(file)});
    }
    return Archives::Gzip(Archives::Tar(entries));
}

// Falls back to a fixed word when there is no family manager or it has no login controller, so a
// report can be sent before anyone signs in.
std::string UserId() {
    const auto family = SceneObject::FindAny<ZevrinFamilyManager>();
    return family && family->LoginAccessController ? family->LoginAccessController->CurrentUserID()
                                                   : "anonymous";
}

void Tell(const std::string& title, const std::string& description) {
    Tumo::UI::Alerts::AlertConfig(title, description).AddButton("Ok").Show();
}

// Takes its arguments by value because it outlives the call to Send, whose own variables are gone
// by the time the transfer ends.
Task<> Upload(HttpRequest request, bool notifyPlayer, std::function<void(bool)> onComplete) {
    const HttpTransfer transfer = Http::Start(std::move(request));
    co_await transfer.UntilDone();
    const HttpResponse& response = transfer.response();
    // The caller hears first, then the player. notifyPlayer governs the thanks alone: a failed
    // transfer is logged and shown in an alert either way.
    if (onComplete) onComplete(response.succeeded());
    if (!response.succeeded()) {
        const std::string failure = fmt::format("{}: {}", response.status, response.error);
        Log::Error(failure);
        Tell("Generic.Alert.Error", failure);
    } else if (notifyPlayer) {
        Tell("Report Sent!",
             "The team has recived data that will help us resolve your issue as quickly as "
             "possible. Thanks!");
    }
}

}  // namespace

void TumoDiagnostics::Send(const std::string& automaticMessage, bool notifyPlayer,
                           std::function<void(bool)> onComplete) {
    HttpRequest request{.method = "POST", .url = Globals::currentBuildVariation()->diagnosticsUrl};
    // A build without an address fails here, before any file is read, and without an alert.
    if (request.url.empty()) {
        if (onComplete) onComplete(false);
        return;
    }
    request.SetMultipart(HttpForm()
                             .AddFile("file", PackSaveFolder(), archiveName)
                             .AddField("accountEmail", UserId())
                             .AddField("fileName", archiveName)
                             .AddField("operatingSystem", Device::facts().operatingSystem)
                             .AddField("automaticMessage", automaticMessage)
                             .AddField("version", Device::app().version)
                             .AddField("productName", Device::app().productName));
    // Send does not wait for the upload. What is thrown while packing still reaches its caller,
    // since that happened above.
    Upload(std::move(request), notifyPlayer, std::move(onComplete)).Forget();
}

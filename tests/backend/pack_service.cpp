/*
 * Serves language packs from a map keyed by language, which Offer and OfferFolder fill. The routes
 * look a pack up when the request comes, so a pack offered after construction is found too. The
 * text from settings() gives a client address patterns that fit these routes.
 */
#include "tests/backend/pack_service.h"

#include "platform/storage/files.h"
#include "platform/storage/json.h"

PackService::PackService(Backend& backend) : backend_(backend) {
    // Registers one address ending. Only the language is captured, so ".../android/12/pt_br/pack"
    // looks up "pt_br" whatever the number is.
    const auto route = [this](const std::string& ending, auto answer) {
        backend_.Route("GET", "/api/assetbundles/android/[0-9]+/([a-z_]+)/" + ending,
                       [this, answer](const BackendRequest& request) {
                           const auto found = packs_.find(request.groups.at(0));
                           return found == packs_.end() ? BackendResponse{.status = 404}
                                                        : answer(found->second);
                       });
    };
    route("pack", [](const Pack& pack) { return BackendResponse{.body = pack.bytes}; });
    route("meta", [](const Pack& pack) { return BackendResponse::Json(pack.meta); });
    route("latestversion", [](const Pack& pack) {
        return BackendResponse::Json(
            WriteJson(Json{{"lastAssetBundleVersion", pack.latestVersion}}));
    });
    backend.Route("GET", "/heartbeat", {.body = "ok\n"});
}

void PackService::Offer(const std::string& language, Pack pack) {
    // Packs may be offered while the server is already answering, so the map changes under the
    // backend's lock.
    const auto lock = backend_.Lock();
    packs_[language] = std::move(pack);
}

void PackService::OfferFolder(const std::string& folder) {
    std::map<std::string, Pack> found;
    for (const auto& file : Files::ListAll(folder)) {
        if (!Files::Exists(file)) continue;
        // A pack's two files meet here by the name of their folder, in whichever order they are
        // listed: "de/x_meta.json" fills the meta of "de", and "de/x" its bytes.
        Pack& pack = found[file.parent_path().filename()];
        (file.stem().string().ends_with("_meta") ? pack.meta : pack.bytes) = Files::ReadBytes(file);
    }
    for (auto& [language, pack] : found) {
        // A meta without a bundleVersion throws here, after the languages sorted before it have
        // been offered.
        pack.latestVersion = ParseJson(pack.meta).at("bundleVersion");
        Offer(language, std::move(pack));
    }
}

std::string PackService::settings() const {
    // The client fills in the braces. They stand where the routes expect "android", a number and
    // the language.
    const std::string pack = backend_.url("/api/assetbundles/{0}/{1}/{2}/");
    const Json game{{"heartbeatUrl", backend_.url("/heartbeat")},
                    {"languagePackServiceUrl", backend_.url()},
                    {"languagePackUrl", pack + "pack"},
                    {"languagePackMetaUrl", pack + "meta"}};
    return WriteJson(Json{{"game", game}}, {.indented = true});
}

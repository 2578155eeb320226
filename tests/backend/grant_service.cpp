/*
 * Serves /v2/storage, handing out either a signed address for one blob or an inventory of the
 * caller's blobs. The constructor ties an HTTP method to a permission letter in each route, and
 * Answer turns the bearer token into an owner through ownerOf. That owner and a slash begin the
 * names it signs, and pick out the ones it lists from the store.
 */
#include "tests/backend/grant_service.h"

#include "platform/storage/json.h"
#include "platform/text/strings.h"

std::string BearerTokenOf(const BackendRequest& request) {
    const auto words = Strings::Split(request.headers.Get("Authorization").value_or(""), " ");
    return words.size() == 2 && Strings::EqualsIgnoringCase(words[0], "bearer") ? words[1] : "";
}

GrantService::GrantService(Backend& backend, IGrantingStore& store) : store_(store) {
    const std::pair<const char*, char> permissions[] = {
        {"GET", 'r'}, {"POST", 'c'}, {"PUT", 'w'}, {"DELETE", 'd'}};
    for (const auto& [method, permission] : permissions) {
        backend.Route(method, "/v2/storage/(.*)",
                      [this, permission](const BackendRequest& request) {
                          return Answer(request, permission);
                      });
    }
}

BackendResponse GrantService::Answer(const BackendRequest& request, char permission) {
    const std::string token = BearerTokenOf(request);
    // An empty token is refused before ownerOf is asked, since the default ownerOf would accept
    // it.
    const auto owner = token.empty() ? std::nullopt : ownerOf(token);
    if (!owner) return {401, "Unknown token"};
    if (!request.headers.Has("X-ClientId")) return {400, "No client id"};

    // The slash keeps owner "ann" from being shown the blobs of "anna". For "family", a blob
    // "family/a/b" is listed as "a/b".
    const std::string folder = *owner + '/';
    if (const std::string& path = request.groups[0]; !path.empty()) {
        return BackendResponse::Json(
            WriteJson(Json{{"Token", store_.Sign(folder + path, permission)}}));
    }
    Json inventory = Json::object();
    for (const auto& [name, metadata] : store_.List()) {
        if (name.starts_with(folder)) inventory[name.substr(folder.size())] = metadata;
    }
    return BackendResponse::Json(WriteJson(Json{{"inventory", inventory}}));
}

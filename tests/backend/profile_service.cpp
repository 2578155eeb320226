/*
 * Keeps the children of each account in memory and lets the account's own token list, create,
 * read, rename and delete them. One handler serves both address patterns: it checks the token
 * against the account in the address, then passes the request on by whether a child is named.
 * Creations are remembered by idempotency key, so a repeated one does not make a second child.
 */
#include "tests/backend/profile_service.h"

#include <algorithm>

#include "platform/storage/json.h"
#include "tests/backend/account_service.h"
#include "tests/backend/grant_service.h"

namespace {

Json Describe(const ProfileService::Child& child) {
    return {{"id", child.id}, {"nickname", child.nickname}};
}

std::string NicknameIn(const BackendRequest& request) {
    return ParseJson(request.body).at("nickname");
}

}  // namespace

ProfileService::ProfileService(Backend& backend, const AccountService& accounts) {
    const auto answer = [this, &accounts](const BackendRequest& request) -> BackendResponse {
        const auto owner = accounts.OwnerOf(BearerTokenOf(request));
        if (!owner) return {401};
        // A known token on another account's address gets 403, so the methods below can rely on
        // groups[0] being the caller.
        if (*owner != request.groups[0]) return {403};
        return request.groups.size() == 1 ? AnswerForFamily(request) : AnswerForChild(request);
    };
    for (const char* method : {"GET", "POST"})
        backend.Route(method, "/users/([^/]+)/family", answer);
    for (const char* method : {"GET", "PUT", "DELETE"})
        backend.Route(method, "/users/([^/]+)/family/([^/]+)", answer);
}

BackendResponse ProfileService::AnswerForFamily(const BackendRequest& request) {
    // An account seen for the first time gets an empty family here, so its listing is empty and
    // not an error.
    std::vector<Child>& family = families[request.groups[0]];
    if (request.method == "POST") {
        const auto key = request.headers.Get("Idempotency-Key");
        if (key) {
            const auto made = madeByKey_.find({request.groups[0], *key});
            // If the key's child has been deleted since, the search ends at family.end(), a new
            // child is made and the key is pointed at that one.
            const auto child = made == madeByKey_.end()
                                   ? family.end()
                                   : std::ranges::find(family, made->second, &Child::id);
            if (child != family.end())
                return BackendResponse::Json(WriteJson(Describe(*child)), 201);
        }
        // The number comes from a counter that deletions leave alone: after "child-1" is deleted,
        // the next is "child-2". A body without a nickname throws before the family changes.
        family.push_back({"child-" + std::to_string(++childrenMade_), NicknameIn(request)});
        if (key) madeByKey_[{request.groups[0], *key}] = family.back().id;
        return BackendResponse::Json(WriteJson(Describe(family.back())), 201);
    }
    Json profiles = Json::array();
    for (const Child& child : family) profiles.push_back(Describe(child));
    return BackendResponse::Json(WriteJson(Json{{"profiles", profiles}}));
}

BackendResponse ProfileService::AnswerForChild(const BackendRequest& request) {
    std::vector<Child>& family = families[request.groups[0]];
    const auto child = std::ranges::find(family, request.groups[1], &Child::id);
    if (child == family.end()) return {404, "No such profile"};
    if (request.method == "DELETE") {
        // Erasing moves the children behind it, which is harmless to madeByKey_ because that holds
        // ids and not positions.
        family.erase(child);
        return {204};
    }
    if (request.method == "PUT") child->nickname = NicknameIn(request);
    return BackendResponse::Json(WriteJson(Describe(*child)));
}

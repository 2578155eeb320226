/*
 * Answers OAuth and user-data requests from maps held in memory. A sign-in or a new guest yields a
 * code, the token endpoint trades that code for tokens, and an access token then leads the guarded
 * user routes back to an account through its uuid. Tokens are looked up as whole strings and not
 * decoded. Route handlers run with the back end's lock already held; the public methods that read
 * or change tokens take it themselves, which works on a server thread too because the mutex is
 * recursive.
 */
#include "tests/backend/account_service.h"

#include <regex>

#include "platform/core/guid.h"
#include "platform/crypto/crypto.h"
#include "platform/storage/json.h"
#include "platform/text/strings.h"
#include "platform/text/url.h"
#include "tests/backend/grant_service.h"

namespace {

using Fields = std::map<std::string, std::string>;

constexpr int unknownOAuthErrorCode = 91;
// Goes out when the two tokens of a token exchange do not both belong to one account.
constexpr int invalidDeviceSecretCode = 214;

// A field that is absent and one that is empty look the same to callers, who treat both as
// missing.
std::string Field(const Fields& fields, const std::string& name) {
    const auto found = fields.find(name);
    return found == fields.end() ? "" : found->second;
}

BackendResponse Answer(const Json& json, int status = 200) {
    return BackendResponse::Json(WriteJson(json), status);
}

// The status is 400 whatever the error, so clients must tell refusals apart by the body.
BackendResponse Refuse(const char* error, int errorCode = unknownOAuthErrorCode) {
    return Answer({{"error", error}, {"errorCode", errorCode}}, 400);
}

/// It has no action, so it posts to its own address, query included.
BackendResponse SignInPage(std::string_view notice = "", int status = 200) {
    return {status,
            Strings::Fill(R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<title>Sign in</title>
<body style="font: 1.1rem sans-serif; max-width: 22rem; margin: 15vh auto">
<h1>Sign in</h1>
<p>This is a stand-in. A new address becomes an account, which lasts until the server stops.</p>
<p><strong>{0}</strong></p>
<form method="post">
<p><label>E-mail address<br><input name="email" type="email" required autofocus></label></p>
<p><label>Password<br><input name="password" type="password" required></label></p>
<p><button>Sign in</button> <button name="deny" value="1" formnovalidate>Cancel</button></p>
</form>
</body>
</html>
)",
                          {std::string(notice)}),
            {{"Content-Type", "text/html; charset=utf-8"}}};
}

// Authorize and CreateGuest run this before they store a request with a code. That is why
// AnswerTokenRequest can call at() for "code_challenge" and "redirect_uri" without a check of its
// own. A missing "state" or "scope" is accepted.
bool IsCodeRequest(const Fields& request) {
    return Field(request, "response_type") == "code" &&
           Field(request, "client_id") == AccountService::clientId &&
           Field(request, "code_challenge_method") == "S256" &&
           !Field(request, "code_challenge").empty() && Url::Parse(Field(request, "redirect_uri"));
}

// 24 bytes make exactly 32 characters of base64url, with no padding.
std::string RandomText() {
    return Crypto::ToBase64Url(Crypto::RandomBytes(24));
}

/// Its signature is only random: the service knows its tokens by heart.
std::string NewJwt(const std::string& subject) {
    // The payload can be read by a client: "sub" is the account's uuid, and a fresh "jti" sets
    // apart two tokens for the same account.
    return Crypto::ToBase64Url(R"({"typ":"JWT","alg":"HS256"})") + '.' +
           Crypto::ToBase64Url(WriteJson(Json{{"sub", subject}, {"jti", Guid::New()}})) + '.' +
           RandomText();
}

// Leaves the password out, since this goes to clients.
Json Describe(const AccountService::Account& account) {
    return {{"uuid", account.uuid},
            {"username", account.username},
            {"primaryUsage", "social"},
            {"email", account.email}};
}

}  // namespace

// The handlers capture this object, so it must live as long as they can run. Backend::Add sees to
// that by keeping the service.
AccountService::AccountService(Backend& backend) : backend_(backend) {
    AddOAuthRoutes();
    AddUserRoutes();
}

std::string AccountService::Settings(const std::string& redirectUri) const {
    const Json oauth{{"authorizationEndpoint", backend_.url("/oauth/authorize")},
                     {"tokenEndpoint", backend_.url("/oauth/token")},
                     {"revokeTokenEndpoint", backend_.url("/oauth/revoke")},
                     {"scope", Json::array({"openid", "device_sso"})},
                     {"clientId", clientId},
                     {"redirectUri", redirectUri}};
    // Login and sign-up lead to the same route and differ in "page", which no handler here reads.
    return WriteJson(Json{{"backendEnvironment", "production"},
                          {"loginEndPoint", backend_.url("/oauth/authorize?page=login")},
                          {"signupEndPoint", backend_.url("/oauth/authorize?page=signup")},
                          {"userDataEndPoint", backend_.url("/users")},
                          {"authenticateEndPoint", backend_.url("/authenticate")},
                          {"usernameAvailableEndPoint", backend_.url("/username-available")},
                          {"oauthSettings", oauth},
                          {"tokenExchangeAudience", backend_.url()}},
                     {.indented = true});
}

// An unknown token gives an empty owner, which becomes nullopt.
std::optional<std::string> AccountService::OwnerOf(const std::string& accessToken) const {
    const auto lock = backend_.Lock();
    const std::string owner = Field(accessTokens_, accessToken);
    return owner.empty() ? std::nullopt : std::optional(owner);
}

// Calls Authorize directly rather than over HTTP, so the visit is not among the back end's
// recorded requests and injected faults do not touch it. The password is the same each time: an
// account made earlier with another one answers 401 without a Location, and this throws.
std::string AccountService::SignIn(const std::string& authorizationUrl, const std::string& email) {
    const auto lock = backend_.Lock();
    const Url::Query query = Url::ParseQuery(Url::Parse(authorizationUrl).value().query);
    const BackendResponse answer =
        Authorize({query.begin(), query.end()}, {{"email", email}, {"password", "open sesame"}});
    if (!answer.headers.Has("Location")) throw Error("The sign-in was refused: " + answer.body);
    return *answer.headers.Get("Location");
}

// ID tokens and device secrets stay as well, so a token exchange still works afterwards.
void AccountService::ExpireAccessTokens() {
    const auto lock = backend_.Lock();
    accessTokens_.clear();
}

void AccountService::AddOAuthRoutes() {
    backend_.Route("GET", "/oauth/authorize", [](const BackendRequest& request) {
        // A bad request gets a 400 here instead of a redirect, as its redirect address may be the
        // very part that is missing.
        return IsCodeRequest(request.query) ? SignInPage() : Refuse("invalid_request");
    });
    // The page posts to its own address, so the authorization request arrives again in the query
    // and the visitor's input in the form.
    backend_.Route("POST", "/oauth/authorize", [this](const BackendRequest& request) {
        return Authorize(request.query, request.form);
    });
    backend_.Route("POST", "/oauth/token", [this](const BackendRequest& request) {
        return AnswerTokenRequest(request.form);
    });
    backend_.Route("POST", "/oauth/revoke", [this](const BackendRequest& request) {
        // The maps hold bare tokens, so a "Bearer " in front has to go before the lookup. The kind
        // of token is not asked: both maps are tried, and an unknown token still gets a 200.
        // Revoking one token of a pair leaves the other good.
        const std::string token = Strings::Replace(Field(request.form, "token"), "Bearer ", "");
        accessTokens_.erase(token);
        refreshTokens_.erase(token);
        return BackendResponse();
    });
}

void AccountService::AddUserRoutes() {
    // The route's first group, if it has one, names the account that the token must be of.
    const auto guarded = [this](const char* method, const char* pattern, auto answer) {
        // The token is checked before the path: no valid token gives 401, and account B's token on
        // /users/A/data gives 403. The call to at() relies on tokens belonging to uuids in
        // accounts; if a test erased such an account, it would throw and the server would answer
        // 500.
        backend_.Route(method, pattern, [=, this](const BackendRequest& request) {
            const auto owner = OwnerOf(BearerTokenOf(request));
            if (!owner) return BackendResponse{401};
            if (!request.groups.empty() && request.groups[0] != *owner) return BackendResponse{403};
            return answer(request, accounts.at(*owner));
        });
    };
    const auto userData = [](const BackendRequest&, const Account& account) {
        return Answer({{"user", Describe(account)}});
    };
    guarded("GET", "/authenticate", userData);
    guarded("GET", "/users/([^/]+)/data", userData);
    guarded("POST", "/users/([^/]+)/family/([^/]+)/report/[^/]+",
            [this](const BackendRequest& request, const Account&) {
                // Group 1 is the segment after "family". The last segment is not captured, so a
                // later report for the same child replaces the earlier one whatever that segment
                // says.
                reports[request.groups[1]] = request.body;
                return Answer({{"lastUpdated", 0}});
            });
    // It only checks the request: the guest's data belongs to other services.
    guarded("POST", "/users/stub/([^/]+)/migrate",
            [this](const BackendRequest& request, const Account&) {
                return BackendResponse{accounts.contains(Field(request.query, "destUserId")) ? 204
                                                                                             : 404};
            });
    // Not guarded, because a guest has no token before this call.
    backend_.Route("POST", "/users/stub",
                   [this](const BackendRequest& request) { return CreateGuest(request); });
    backend_.Route("GET", "/username-available", [this](const BackendRequest& request) {
        const bool isFree = std::ranges::none_of(accounts, [&](const auto& entry) {
            // Without the header, Get gives an empty optional, which equals no username, so the
            // name counts as free.
            return entry.second.username == request.headers.Get("X-Zevrin-User-Identifier");
        });
        return Answer({{"isUsernameAvailable", isFree}});
    });
}

BackendResponse AccountService::Authorize(const Fields& request, const Fields& form) {
    // Checked again because a POST can come without the page having been fetched, and sendBack
    // needs "redirect_uri" to be there.
    if (!IsCodeRequest(request)) return Refuse("invalid_request");
    const auto sendBack = [&](const std::string& name, const std::string& value) {
        // Status 303 makes the browser follow the POST with a GET.
        return BackendResponse::Redirect(
            request.at("redirect_uri") + '?' +
                Url::BuildQuery({{name, value}, {"state", Field(request, "state")}}),
            303);
    };
    // Comes before the field checks, since the Cancel button skips the browser's validation and
    // may send both fields empty.
    if (form.contains("deny")) return sendBack("error", "access_denied");

    const std::string email = Field(form, "email");
    const std::string password = Field(form, "password");
    if (email.empty() || password.empty()) return SignInPage("Fill in both fields.", 400);
    // Guests have an empty address, but an empty one was turned away above, so this cannot find a
    // guest.
    const auto known = std::ranges::find(accounts, email, [](auto& e) { return e.second.email; });
    // A new username is the part before the "@"; with no "@", find gives npos and the whole text
    // is used.
    const Account& account = known != accounts.end()
                                 ? known->second
                                 : AddAccount(email.substr(0, email.find('@')), email, password);
    // A new account passes, having just been stored with this same password.
    if (account.password != password) return SignInPage("That is not the password.", 401);
    return sendBack("code", IssueCode(account.uuid, request));
}

BackendResponse AccountService::CreateGuest(const BackendRequest& request) {
    std::smatch match;
    if (!IsCodeRequest(request.query) ||
        !std::regex_search(request.body, match, std::regex("'password':'([^']+)'"))) {
        return Refuse("invalid_request");
    }
    // The number is the count of all accounts before this one is added: with three present, the
    // guest is stub_user_3.
    const Account& guest = AddAccount("stub_user_" + std::to_string(accounts.size()), "", match[1]);
    // What goes out as "access_token" is a code. It is not in accessTokens_, so guarded routes
    // refuse it until the client has traded it at /oauth/token.
    return Answer(
        {{"access_token", IssueCode(guest.uuid, request.query)}, {"user", Describe(guest)}});
}

BackendResponse AccountService::AnswerTokenRequest(const Fields& form) {
    if (Field(form, "client_id") != clientId) return Refuse("invalid_client");
    const std::string grant = Field(form, "grant_type");
    if (grant == "authorization_code") {
        // Taking the entry out before the checks makes a code good for one attempt: a wrong
        // verifier uses it up too.
        const auto entry = codes_.extract(Field(form, "code"));
        if (!entry) return Refuse("invalid_grant");
        const auto& [owner, request] = entry.mapped();
        // PKCE: the hash of the verifier must equal the challenge that came with the authorization
        // request.
        const std::string proof = Crypto::ToBase64Url(Crypto::Sha256(Field(form, "code_verifier")));
        if (proof != request.at("code_challenge") ||
            Field(form, "redirect_uri") != request.at("redirect_uri")) {
            return Refuse("invalid_grant");
        }
        // The scope is that of the stored request, not of this form. "openid device_sso" adds an
        // ID token and a device secret; "openid" alone gives just the access and refresh tokens.
        return IssueTokens(owner, Strings::Contains(Field(request, "scope"), "device_sso"));
    }
    if (grant == "refresh_token") {
        // The old refresh token is gone once used, and its successor is in the answer.
        const auto entry = refreshTokens_.extract(Field(form, "refresh_token"));
        return entry ? IssueTokens(entry.mapped(), false) : Refuse("invalid_grant");
    }
    if (grant == "urn:ietf:params:oauth:grant-type:token-exchange") {
        const std::string owner = Field(idTokens_, Field(form, "subject_token"));
        // The test for empty is needed: two unknown tokens would both give "" and so seem to
        // agree. Neither token is used up by an exchange.
        if (owner.empty() || owner != Field(deviceSecrets_, Field(form, "actor_token"))) {
            return Refuse("invalid_grant", invalidDeviceSecretCode);
        }
        return IssueTokens(owner, true);
    }
    return Refuse("unsupported_grant_type");
}

BackendResponse AccountService::IssueTokens(const std::string& owner, bool withDeviceSecret) {
    // The lifetime is only reported. Nothing here measures time, so a token works until it is
    // revoked or expired by call.
    Json answer{{"token_type", "Bearer"}, {"expires_in", tokenSeconds}};
    const auto issue = [&](const char* name, Fields& issued, std::string secret) {
        // Remember gets a copy, which leaves the secret whole for the answer on the next line.
        issued[Remember(secret)] = owner;
        answer[name] = secret;
    };
    issue("access_token", accessTokens_, NewJwt(owner));
    issue("refresh_token", refreshTokens_, RandomText());
    if (withDeviceSecret) {
        issue("id_token", idTokens_, NewJwt(owner));
        issue("device_secret", deviceSecrets_, RandomText());
    }
    return Answer(answer);
}

std::string AccountService::IssueCode(const std::string& owner, const Fields& request) {
    // With "+", "/" and "=" in it, so that a client's slip in escaping shows.
    const std::string code = Remember("+/" + RandomText() + '=');
    // The whole request is kept so that the token endpoint can compare its challenge and redirect
    // address and read its scope.
    codes_[code] = {owner, request};
    return code;
}

std::string AccountService::Remember(std::string secret) {
    // Returns a copy, so later growth of the vector does not matter to callers. Revoked and used
    // secrets stay listed.
    return secrets.emplace_back(std::move(secret));
}

// The reference stays valid as more accounts are added, because a std::map does not move its
// elements.
AccountService::Account& AccountService::AddAccount(std::string username, std::string email,
                                                    std::string password) {
    const std::string uuid = Guid::New();
    return accounts[uuid] = {uuid, std::move(username), std::move(email), Remember(password)};
}

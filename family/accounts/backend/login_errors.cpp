#include "family/accounts/backend/login_errors.h"

#include "platform/storage/json.h"

std::optional<ZevrinBackendException> ZevrinBackendException::Parse(std::string_view body) {
    return ReadJson<std::optional<ZevrinBackendException>>(body);
}

void ZevrinBackendException::Describe(JsonFields& f) {
    f("fields", fields);
    f("error", error);
    f("timestamp", timestamp);
    f("errorCode", errorCode);
    f("errorId", errorId);
}

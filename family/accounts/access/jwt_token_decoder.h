#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/storage/json_fwd.h"

/// Reads what a JSON Web Token says of itself. The signature is for the back end to check.
/// A malformed token is an ArgumentError or a FormatError, neither of which quotes it.
namespace JWTTokenDecoder {

struct JWTHeader {
    std::string kid;
    std::string typ;
    std::string alg;

    void Describe(JsonFields& f);
};

struct JWTPayload {
    std::string sub;
    std::string iss;
    std::int64_t exp = 0;
    std::int64_t iat = 0;
    std::string jti;
    std::string sid;

    void Describe(JsonFields& f);
};

struct Claims {
    JWTHeader header;
    JWTPayload payload;
};

Claims Decode(std::string_view accessToken);
/// Empty if the token names no subject.
inline std::string ExtractUserIDFromToken(std::string_view accessToken) {
    return Decode(accessToken).payload.sub;
}

}  // namespace JWTTokenDecoder

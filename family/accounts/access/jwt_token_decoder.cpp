/*
 * Splits a token at its dots and reads the first two parts, each base64url text holding JSON, as
 * the header and the payload. The third part must be there but is not read, so a decoded claim is
 * not a verified one.
 */
#include "family/accounts/access/jwt_token_decoder.h"

#include "platform/crypto/crypto.h"
#include "platform/storage/json.h"
#include "platform/text/strings.h"

namespace JWTTokenDecoder {

namespace {

template <class Record>
Record ReadPart(const std::string& part) {
    // Decoding reports bad text by an empty result, which becomes a FormatError here so that
    // callers see one kind of failure for bad text.
    const auto text = Crypto::FromBase64Url(part);
    if (!text) throw FormatError("Illegal base64url string!");
    return ReadJson<Record>(*text);
}

}  // namespace

void JWTHeader::Describe(JsonFields& f) {
    f("kid", kid);
    f("typ", typ);
    f("alg", alg);
}

void JWTPayload::Describe(JsonFields& f) {
    f("sub", sub);
    f("iss", iss);
    f("exp", exp);
    f("iat", iat);
    f("jti", jti);
    f("sid", sid);
}

Claims Decode(std::string_view accessToken) {
    const auto parts = Strings::Split(accessToken, ".");
    if (parts.size() != 3) throw ArgumentError("Token must consist from 3 delimited by dot parts");
    return {ReadPart<JWTHeader>(parts[0]), ReadPart<JWTPayload>(parts[1])};
}

}  // namespace JWTTokenDecoder

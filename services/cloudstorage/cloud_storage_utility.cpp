/*
 * Holds the checks and conversions that the storage clients share: limits on path and body, rules
 * for metadata keys, dates as text, and MD5 digests in two notations. The checks return quietly or
 * throw, so a client can run them before it sends anything. None of the functions keeps state.
 */
#include "services/cloudstorage/cloud_storage_utility.h"

#include <algorithm>

#include "platform/crypto/crypto.h"
#include "platform/text/unicode.h"
#include "services/cloudstorage/exceptions.h"

namespace Zevrin::CloudStorage::inline Utilities {
namespace {

constexpr int maxPathLength = 896;
// A decimal limit in bytes: a body of exactly 32,000,000 passes, and one of 32 MiB, which is
// 33,554,432, doesn't.
constexpr std::size_t maxBodySize = 32'000'000;

}  // namespace

std::string CloudStorageUtility::SerializeDateTime(DateTime time) {
    return time.ToIso8601();
}

DateTime CloudStorageUtility::DeserializeDateTime(std::string_view text) {
    if (const auto time = DateTime::Parse(text)) return *time;
    throw FormatError("Not a date: " + std::string(text));
}

void CloudStorageUtility::AssertUriLength(const std::string& resourcePath) {
    // The length is what Unicode::Length counts in the text, not its bytes, so a path with
    // accented letters isn't charged for its longer UTF-8 form.
    if (Unicode::Length(resourcePath) <= maxPathLength) return;
    throw CloudStorageBackendException(HttpStatusCode::RequestUriTooLong,
                                       "Resource path " + resourcePath + " is too long");
}

void CloudStorageUtility::AssertRequestBodySize(std::string_view body) {
    if (body.size() <= maxBodySize) return;
    throw CloudStorageBackendException(
        HttpStatusCode::RequestEntityTooLarge,
        "The request body is too large and exceeds the maximum permissible limit");
}

void CloudStorageUtility::AssertLowerCaseKey(const std::string& key) {
    // The key is decoded first, so that a letter outside ASCII is tested whole and not byte by
    // byte. An empty key passes.
    if (std::ranges::none_of(Unicode::Decode(key), Unicode::IsUpper)) return;
    throw InvalidOperationError("Metadata KeyValuePair Key: \"" + key +
                                "\" contains uppercase letters! Metadata keys MUST be lowercase.");
}

bool CloudStorageUtility::HasControlCharacters(std::string_view text) {
    return std::ranges::any_of(Unicode::Decode(text), Unicode::IsControl);
}

std::string EncodingUtility::GetString(std::string_view bytes) {
    return Unicode::FromBytes(bytes);
}

// The digest has 16 bytes, so the result has 32 digits, for empty input too.
std::string MD5Utility::CalculateHexEncodedMD5Hash(std::string_view bytes) {
    return Crypto::ToHex(Crypto::Md5(bytes));
}

// The same 16 bytes take 24 characters in padded base64.
std::string MD5Utility::CalculateBase64EncodedMD5(std::string_view bytes) {
    return Crypto::ToBase64(Crypto::Md5(bytes));
}

}  // namespace Zevrin::CloudStorage::inline Utilities

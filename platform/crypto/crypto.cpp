#include "platform/crypto/crypto.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Crypto {
namespace {

unsigned char* Raw(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

const unsigned char* Raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

std::string Digest(std::string_view bytes, const EVP_MD* method) {
    std::string digest(EVP_MD_get_size(method), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Raw(digest), nullptr, method, nullptr)) {
        throw CryptoError(fmt::format("{} is not available", EVP_MD_get0_name(method)));
    }
    return digest;
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Digest(bytes, EVP_md5());
}

std::string Sha256(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Raw(bytes), count) != 1) throw CryptoError("There is no source of randomness");
    return bytes;
}

int RandomRange(int min, int max) {
    if (max < min) throw ArgumentError("The range ends before it starts");
    if (max == min) return min;
    const std::uint64_t span = std::int64_t{max} - min;
    const std::uint64_t fairLimit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t bits;
    do {
        std::memcpy(&bits, RandomBytes(sizeof bits).data(), sizeof bits);
    } while (bits >= fairLimit);
    return static_cast<int>(min + static_cast<std::int64_t>(bits % span));
}

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(Raw(bytes), Raw(bytes) + bytes.size(), ""));
}

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Raw(text), Raw(bytes), bytes.size()));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    // The library is lax about what ends a text and where padding may stand.
    const auto digits = packed.find_first_not_of(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    const std::string padding = digits == packed.npos ? "" : packed.substr(digits);
    if (packed.size() % 4 != 0 || (padding != "" && padding != "=" && padding != "==")) return {};

    std::string bytes(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Raw(bytes), Raw(packed), packed.size()) < 0) return {};
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string ToBase64Url(std::string_view bytes) {
    std::string text = ToBase64(bytes);
    std::erase(text, '=');
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

std::optional<std::string> FromBase64Url(std::string_view text) {
    std::string standard(text);
    std::ranges::replace(standard, '-', '+');
    std::ranges::replace(standard, '_', '/');
    standard.append((4 - standard.size() % 4) % 4, '=');
    return FromBase64(standard);
}

}  // namespace Crypto

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/error.h"

/// A key, a cipher text or the length of a message is wrong.
class CryptoError final : public Error {
public:
    using Error::Error;
};

/// Digests, unpredictable numbers, and bytes as text. Bytes are held in a std::string.
namespace Crypto {

/// 16 bytes. It shows damage, not tampering.
std::string Md5(std::string_view bytes);
/// 32 bytes.
std::string Sha256(std::string_view bytes);

/// Fit for secrets, whatever the game's seed.
std::string RandomBytes(std::size_t count);
/// From `min` up to but excluding `max`, all equally likely; `min` if they are equal.
int RandomRange(int min, int max);

/// In lower case.
std::string ToHex(std::string_view bytes);

/// Padded with "=".
std::string ToBase64(std::string_view bytes);
/// Nothing unless it is well formed and padded. White space is skipped.
std::optional<std::string> FromBase64(std::string_view text);

/// With "-" and "_" for "+" and "/", and not padded.
std::string ToBase64Url(std::string_view bytes);
/// Padded or not.
std::optional<std::string> FromBase64Url(std::string_view text);

}  // namespace Crypto

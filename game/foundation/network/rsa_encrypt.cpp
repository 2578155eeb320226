/*
 * Encrypts and decrypts single blocks with RSA keys read from XML files. The four public methods
 * all end in WithKey, which reads the key anew for each call, so a changed setting or file takes
 * effect at once. The text pair only converts to and from bytes around the byte pair.
 */
#include "game/foundation/network/rsa_encrypt.h"

#include "game/foundation/config/service_settings.h"
#include "platform/core/log.h"
#include "platform/crypto/crypto.h"
#include "platform/crypto/rsa.h"
#include "platform/storage/files.h"
#include "platform/text/unicode.h"

namespace {

// The operation is a pointer to a member of RsaKey, so both directions share the key reading and
// the error handling.
std::optional<std::string> WithKey(const std::string& file, auto operation, std::string_view bytes,
                                   bool oaep) {
    // Outside the try block, so that a file error reaches the caller instead of becoming an empty
    // result.
    const std::string xml = Files::ReadBytes(file);
    try {
        return (RsaKey::FromXml(xml).*operation)(bytes,
                                                 oaep ? RsaPadding::OaepSha1 : RsaPadding::Pkcs1);
    } catch (const CryptoError& error) {
        Log::Error(error.message());
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> RSAEncrypt::Encrypt(std::string_view bytes, bool doOAEPPadding) {
    return WithKey(ServiceSettings::current().publicKeyFile, &RsaKey::Encrypt, bytes,
                   doOAEPPadding);
}

std::optional<std::string> RSAEncrypt::Decrypt(std::string_view bytes, bool doOAEPPadding) {
    return WithKey(ServiceSettings::current().privateKeyFile, &RsaKey::Decrypt, bytes,
                   doOAEPPadding);
}

std::optional<std::string> RSAEncrypt::EncryptText(std::string_view text, bool doOAEPPadding) {
    std::string bytes;
    // Each unit takes two bytes: "A" becomes 41 00 in hex. A 2048-bit key therefore holds at most
    // 122 units with PKCS #1 v1.5 padding, and 107 with OAEP.
    for (char16_t unit : Unicode::ToUtf16(text)) bytes += {char(unit & 0xff), char(unit >> 8)};
    return Encrypt(bytes, doOAEPPadding);
}

std::optional<std::string> RSAEncrypt::DecryptText(std::string_view bytes, bool doOAEPPadding) {
    const auto plain = Decrypt(bytes, doOAEPPadding);
    if (!plain) return std::nullopt;
    std::u16string units;
    // Stops before an odd last byte, so five bytes give two units. The casts to unsigned keep a
    // byte such as E9 from spreading its sign into the upper half.
    for (std::size_t i = 0; i + 1 < plain->size(); i += 2)
        units += char16_t(std::uint8_t((*plain)[i]) | std::uint8_t((*plain)[i + 1]) << 8);
    return Unicode::FromUtf16(units);
}

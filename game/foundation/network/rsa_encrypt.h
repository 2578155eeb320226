#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Encrypts one block with the RSA keys whose files the settings name. No key ships with the game.
///
/// A wrong key, padding or length is logged, and gives nothing. A missing key file throws.
class RSAEncrypt {
public:
    static constexpr int keyLength = 2048;

    /// Bytes in and out. Without OAEP the padding is that of PKCS #1 v1.5.
    static std::optional<std::string> Encrypt(std::string_view bytes, bool doOAEPPadding);
    static std::optional<std::string> Decrypt(std::string_view bytes, bool doOAEPPadding);

    /// The same for a text, which is encrypted as UTF-16, little end first.
    static std::optional<std::string> EncryptText(std::string_view text, bool doOAEPPadding);
    static std::optional<std::string> DecryptText(std::string_view bytes, bool doOAEPPadding);
};

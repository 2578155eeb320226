#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_pkey_st;

enum class RsaPadding { Pkcs1, OaepSha1 };

/// An RSA public key or key pair, which works on one block at a time. Failures are CryptoErrors.
class RsaKey {
public:
    /// From an <RSAKeyValue> with Modulus and Exponent in base64; a pair has P, Q, DP, DQ,
    /// InverseQ and D as well.
    static RsaKey FromXml(std::string_view xml);
    static RsaKey Generate(int bits);

    std::string ToPublicXml() const;
    std::string ToPrivateXml() const;

    std::string Encrypt(std::string_view bytes, RsaPadding padding) const;
    /// Needs a pair.
    std::string Decrypt(std::string_view bytes, RsaPadding padding) const;

private:
    explicit RsaKey(evp_pkey_st* key);

    std::shared_ptr<evp_pkey_st> key_;
};

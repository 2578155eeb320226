/*
 * Checks digests, Base64, random ranges and RSA against published values, OpenSSL and their own
 * round trips. Malformed text comes back from the Base64 readers as an empty result, while the RSA
 * calls report failure by throwing CryptoError.
 */
#include "platform/crypto/crypto.h"

#include <set>

#include <gmock/gmock.h>
#include <openssl/evp.h>

#include "platform/crypto/rsa.h"

TEST(Crypto, DigestsMatchThePublishedOnes) {
    EXPECT_EQ(Crypto::ToHex(Crypto::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Crypto::ToBase64(Crypto::Md5("")), "1B2M2Y8AsgTpgAmY7PhCfg==");
    // The example of RFC 7636.
    EXPECT_EQ(Crypto::ToBase64Url(Crypto::Sha256("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
              "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
}

TEST(Crypto, Md5IsOpenSslsForEveryLengthAroundABlock) {
    std::string bytes;
    // MD5 works in blocks of 64 bytes and pads with an 8-byte length, so the lengths around 56 and
    // 64 and their repeats are where padding spills into another block.
    for (int size = 0; size <= 300; size++) {
        std::string expected(16, '\0');
        EVP_Digest(bytes.data(), bytes.size(), reinterpret_cast<unsigned char*>(expected.data()),
                   nullptr, EVP_md5(), nullptr);
        ASSERT_EQ(Crypto::ToHex(Crypto::Md5(bytes)), Crypto::ToHex(expected)) << size;
        // The text grows after the comparison, so it is exactly size bytes long in each pass.
        bytes += static_cast<char>(size * 37 + 11);
    }
    EXPECT_EQ(Crypto::ToHex(Crypto::Md5("The quick brown fox jumps over the lazy dog")),
              "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(Crypto, Base64ReadsBackAndRefusesWhatIsMalformed) {
    // The first three bytes encode to "+//+", the two characters that the URL alphabet replaces.
    // The length is given because the text holds zero bytes, and the prefixes cover each remainder
    // of three.
    const std::string all("\xFB\xFF\xFE\0\0", 5);
    for (std::size_t size = 0; size <= all.size(); size++) {
        const std::string bytes = all.substr(0, size);
        EXPECT_EQ(Crypto::FromBase64(Crypto::ToBase64(bytes)), bytes);
        EXPECT_EQ(Crypto::FromBase64Url(Crypto::ToBase64Url(bytes)), bytes);
    }
    EXPECT_EQ(Crypto::FromBase64("Zm9v\r\nYg=="), "foob");
    for (auto bad : {"Zg", "Z===", "====", "Zg==Zg==", "Z=g=", "Zm9-"}) {
        EXPECT_FALSE(Crypto::FromBase64(bad)) << bad;
    }
    // A fifth character carries only 6 bits, too few for another byte.
    EXPECT_FALSE(Crypto::FromBase64Url("Zm9vY"));
}

TEST(Crypto, RandomRangeExcludesItsEnd) {
    std::set<int> drawn;
    for (int i = 0; i < 300; i++) drawn.insert(Crypto::RandomRange(-1, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
}

TEST(Rsa, OnlyThePairReadsWhatThePublicKeyWrote) {
    const RsaKey made = RsaKey::Generate(2048);
    const RsaKey publicKey = RsaKey::FromXml(made.ToPublicXml());
    const RsaKey pair = RsaKey::FromXml(made.ToPrivateXml());
    // The 2048-bit key gives blocks of 256 bytes. OAEP with SHA-1 takes 2 * 20 + 2 = 42 of them
    // and leaves 214; PKCS #1 takes at least 11 and leaves 245. One byte more must throw.
    for (auto [padding, most] : {std::pair(RsaPadding::OaepSha1, 214), {RsaPadding::Pkcs1, 245}}) {
        const std::string message(most, 'm');
        const std::string secret = publicKey.Encrypt(message, padding);
        EXPECT_EQ(secret.size(), 256u);
        EXPECT_EQ(pair.Decrypt(secret, padding), message);
        EXPECT_THROW(publicKey.Decrypt(secret, padding), CryptoError);
        EXPECT_THROW(publicKey.Encrypt(message + "m", padding), CryptoError);
    }
    EXPECT_THROW(pair.Decrypt(std::string(256, 'x'), RsaPadding::OaepSha1), CryptoError);
    EXPECT_THROW(RsaKey::FromXml("<RSAKeyValue/>"), CryptoError);
}

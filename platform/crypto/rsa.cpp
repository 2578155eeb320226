/*
 * Reads RSA keys from XML, writes them back, and encrypts or decrypts a block with them. One table
 * pairs each XML element with OpenSSL's name for that number, and both reading and writing walk
 * it. What OpenSSL allocates passes through Own, which throws on null and otherwise sees that it
 * is freed, while Check turns a failed call into a CryptoError.
 */
#include "platform/crypto/rsa.h"

#include <span>
#include <vector>

#include <fmt/format.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>
#include <pugixml.hpp>

#include "platform/crypto/crypto.h"

namespace {

// One number of a key: the XML element that carries it and the OpenSSL parameter that it fills.
struct Field {
    const char* element;
    const char* parameter;
};

constexpr Field pairFields[] = {
    {"Modulus", OSSL_PKEY_PARAM_RSA_N},
    {"Exponent", OSSL_PKEY_PARAM_RSA_E},
    {"P", OSSL_PKEY_PARAM_RSA_FACTOR1},
    {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2},
    {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1},
    {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2},
    {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1},
    {"D", OSSL_PKEY_PARAM_RSA_D},
};
// A public key is the first two entries of the table, so Modulus and Exponent must stay at its
// head.
constexpr std::span<const Field> publicFields(pairFields, 2);

void Check(bool succeeded) {
    if (succeeded) return;
    // There may be no queued error, in which case the reason is null. The queue outlives this
    // call, so it is emptied to keep leftovers from being blamed for a later failure.
    const char* reason = ERR_reason_error_string(ERR_get_error());
    ERR_clear_error();
    throw CryptoError(fmt::format("RSA failed: {}", reason ? reason : "unsuitable key"));
}

// Checks before it wraps, so a caller can pass on the result of an OpenSSL constructor untested.
// The matching free function runs when the last copy goes.
template <class T>
std::shared_ptr<T> Own(T* object, void (*free)(T*)) {
    Check(object != nullptr);
    return {object, free};
}

unsigned char* Raw(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string ToXml(const EVP_PKEY* key, std::span<const Field> fields) {
    std::string xml;
    for (const Field& field : fields) {
        BIGNUM* found = nullptr;
        // The number stays null if the key lacks it, as a public key lacks D. Own then throws, so
        // ToPrivateXml fails for such a key rather than writing half a pair.
        EVP_PKEY_get_bn_param(key, field.parameter, &found);
        const auto number = Own(found, BN_clear_free);
        // BN_num_bytes leaves out leading zeros: an exponent of 65537 takes 3 bytes and is written
        // as "AQAB".
        std::string bytes(BN_num_bytes(found), '\0');
        BN_bn2bin(found, Raw(bytes));
        xml += fmt::format("<{0}>{1}</{0}>", field.element, Crypto::ToBase64(bytes));
    }
    return "<RSAKeyValue>" + xml + "</RSAKeyValue>";
}

// The two functions must belong to the same operation, both for encrypting or both for decrypting.
std::string Apply(EVP_PKEY* key, decltype(EVP_PKEY_encrypt_init) start,
                  decltype(EVP_PKEY_encrypt) run, std::string input, RsaPadding padding) {
    const auto context = Own(EVP_PKEY_CTX_new(key, nullptr), EVP_PKEY_CTX_free);
    const int mode = padding == RsaPadding::Pkcs1 ? RSA_PKCS1_PADDING : RSA_PKCS1_OAEP_PADDING;
    // Goes in as the room in the output and comes back as the length written, which for a
    // decrypted message is less than the key's size.
    std::size_t size = EVP_PKEY_get_size(key);
    std::string output(size, '\0');
    // The order counts: the padding can be set only once the operation has been started, and a
    // failure skips the calls after it.
    Check(start(context.get()) > 0 && EVP_PKEY_CTX_set_rsa_padding(context.get(), mode) > 0 &&
          run(context.get(), Raw(output), &size, Raw(input), input.size()) > 0);
    output.resize(size);
    return output;
}

}  // namespace

RsaKey::RsaKey(EVP_PKEY* key) : key_(Own(key, EVP_PKEY_free)) {}

RsaKey RsaKey::FromXml(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) throw CryptoError("The key is not XML");
    const pugi::xml_node root = document.child("RSAKeyValue");
    // D alone decides what the key is. With it, all eight elements are required; without it, any
    // other private numbers are ignored.
    const bool isPair = root.child("D");

    const auto builder = Own(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    // The builder holds on to these numbers by pointer until OSSL_PARAM_BLD_to_param, so they have
    // to live at least that long.
    std::vector<std::shared_ptr<BIGNUM>> numbers;
    for (const Field& field : isPair ? pairFields : publicFields) {
        // A missing element and bad base64 both end up as empty bytes, and so as the same error.
        std::string bytes = Crypto::FromBase64(root.child_value(field.element)).value_or("");
        if (bytes.empty()) throw CryptoError(fmt::format("The key has no valid {}", field.element));
        numbers.push_back(Own(BN_bin2bn(Raw(bytes), bytes.size(), nullptr), BN_clear_free));
        Check(OSSL_PARAM_BLD_push_BN(builder.get(), field.parameter, numbers.back().get()));
    }
    const auto parameters = Own(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
    const auto context = Own(EVP_PKEY_CTX_new_id(EVP_PKEY_RSA, nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* key = nullptr;
    Check(EVP_PKEY_fromdata_init(context.get()) > 0 &&
          EVP_PKEY_fromdata(context.get(), &key, isPair ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY,
                            parameters.get()) > 0);
    return RsaKey(key);
}

RsaKey RsaKey::Generate(int bits) {
    // A failed generation gives null, which Own in the constructor turns into a CryptoError.
    return RsaKey(EVP_RSA_gen(bits));
}

std::string RsaKey::ToPublicXml() const {
    return ToXml(key_.get(), publicFields);
}

std::string RsaKey::ToPrivateXml() const {
    return ToXml(key_.get(), pairFields);
}

std::string RsaKey::Encrypt(std::string_view bytes, RsaPadding padding) const {
    return Apply(key_.get(), EVP_PKEY_encrypt_init, EVP_PKEY_encrypt, std::string(bytes), padding);
}

std::string RsaKey::Decrypt(std::string_view bytes, RsaPadding padding) const {
    return Apply(key_.get(), EVP_PKEY_decrypt_init, EVP_PKEY_decrypt, std::string(bytes), padding);
}

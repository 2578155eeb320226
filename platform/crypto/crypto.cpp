/*
 * Takes digests, draws random bytes and numbers from the system, and turns bytes into hex or
 * base64 and back. SHA-256 and base64 rest on OpenSSL, while MD5 and the randomness do without it.
 * The URL form of base64 is translated to and from the standard one, so both are checked by the
 * same decoder. Malformed text gives an empty optional; the other failures throw.
 */
#include "platform/crypto/crypto.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <sys/random.h>

namespace Crypto {
namespace {

unsigned char* Raw(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

const unsigned char* Raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

std::string Digest(std::string_view bytes, const EVP_MD* method) {
    // Sized by the method before the call, since EVP_Digest writes straight into it.
    std::string digest(EVP_MD_get_size(method), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Raw(digest), nullptr, method, nullptr)) {
        throw CryptoError(fmt::format("{} is not available", EVP_MD_get0_name(method)));
    }
    return digest;
}

/// Each save's checksum is taken at every start. OpenSSL's digests would first set up its
/// providers, reading its configuration and keeping some megabytes for the rest of the run, which
/// a checksum has no need of: it is written out here, as its definition gives it.
std::string Md5Of(std::string_view bytes) {
    static constexpr std::array<std::uint32_t, 64> sines = {
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613,
        0xfd469501, 0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193,
        0xa679438e, 0x49b40821, 0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d,
        0x02441453, 0xd8a1e681, 0xe7d3fbc8, 0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed,
        0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a, 0xfffa3942, 0x8771f681, 0x6d9d6122,
        0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70, 0x289b7ec6, 0xeaa127fa,
        0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665, 0xf4292244,
        0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb,
        0xeb86d391};
    static constexpr std::array<int, 16> shifts = {7, 12, 17, 22, 5, 9,  14, 20,
                                                   4, 11, 16, 23, 6, 10, 15, 21};

    // The message, a one bit, zeros up to 8 bytes short of a block, and its length in bits.
    std::string message(bytes);
    message += '\x80';
    // The size here includes the 0x80 byte. A text of 3 bytes counts 4, gets 52 zeros and, with 8
    // bytes of length, fills one block of 64. One of 56 bytes counts 57, gets 63 zeros and so runs
    // on into a second block.
    message.append((64 + 56 - message.size() % 64) % 64, '\0');
    const std::uint64_t bits = std::uint64_t{bytes.size()} * 8;
    // The lowest byte goes first, as it does in the words below and in the digest.
    for (int i = 0; i < 8; i++) message += static_cast<char>(bits >> (8 * i));

    std::array<std::uint32_t, 4> state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (std::size_t block = 0; block < message.size(); block += 64) {
        std::array<std::uint32_t, 16> words{};
        for (int i = 0; i < 64; i++) {
            // Without the cast to unsigned char, a byte from 0x80 up could widen as a negative
            // number and set the bits of its neighbours in the word.
            words[i / 4] |= std::uint32_t{static_cast<unsigned char>(message[block + i])}
                            << (8 * (i % 4));
        }
        // Copies, because the state from before this block is added to them once the 64 steps are
        // done.
        auto [a, b, c, d] = state;
        for (int step = 0; step < 64; step++) {
            const int round = step / 16;
            std::uint32_t mixed;
            int word;
            if (round == 0) {
                mixed = (b & c) | (~b & d);
                word = step;
            } else if (round == 1) {
                mixed = (d & b) | (~d & c);
                // Each round takes all 16 words in an order of its own: step 16 takes word 81 % 16
                // = 1, and step 17 takes word 86 % 16 = 6.
                word = (5 * step + 1) % 16;
            } else if (round == 2) {
                mixed = b ^ c ^ d;
                word = (3 * step + 5) % 16;
            } else {
                mixed = c ^ (b | ~d);
                word = (7 * step) % 16;
            }
            const std::uint32_t sum = a + mixed + sines[step] + words[word];
            a = d;
            d = c;
            c = b;
            // At this point c already holds the old b, so b can be changed in place. The shift
            // repeats every 4 steps within a round: step 17 is in round 1 and takes entry 4 * 1 +
            // 1 = 5, which is 9.
            b += std::rotl(sum, shifts[4 * round + step % 4]);
        }
        // Unsigned sums wrap at 32 bits, which the algorithm counts on.
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
    }

    std::string digest(16, '\0');
    for (int i = 0; i < 16; i++) digest[i] = static_cast<char>(state[i / 4] >> (8 * (i % 4)));
    return digest;
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Md5Of(bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}

std::string RandomBytes(std::size_t count) {
    // From the system itself, which OpenSSL would draw on too, after setting up its providers.
    std::string bytes(count, '\0');
    for (std::size_t filled = 0; filled < count;) {
        // The system may give fewer bytes than asked for, or be interrupted by a signal before it
        // gives any. Either way the loop asks again for just what is still to be filled.
        const ssize_t got = getrandom(bytes.data() + filled, count - filled, 0);
        if (got < 0 && errno != EINTR) throw CryptoError("There is no source of randomness");
        if (got > 0) filled += static_cast<std::size_t>(got);
    }
    return bytes;
}

int RandomRange(int min, int max) {
    if (max < min) throw ArgumentError("The range ends before it starts");
    if (max == min) return min;
    // Widened before the subtraction, since the span from INT_MIN to INT_MAX is 4294967295, more
    // than an int holds.
    const std::uint64_t span = std::int64_t{max} - min;
    // The greatest multiple of the span within 64 bits. Draws from there up are thrown away, as
    // they would make the low remainders likelier. For a span of 10 the limit ends in 610, so only
    // the six values ending in 610 to 615 are drawn again.
    const std::uint64_t fairLimit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t bits;
    do {
        std::memcpy(&bits, RandomBytes(sizeof bits).data(), sizeof bits);
    } while (bits >= fairLimit);
    // For -3 up to 2 the span is 5, so remainders 0 to 4 give -3 to 1.
    return static_cast<int>(min + static_cast<std::int64_t>(bits % span));
}

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(Raw(bytes), Raw(bytes) + bytes.size(), ""));
}

std::string ToBase64(std::string_view bytes) {
    // The 1 is for the zero byte that EVP_EncodeBlock puts after its text; the resize drops it
    // again. 5 bytes need (5 + 2) / 3 * 4 = 8 characters.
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
    // Takes everything from the first character outside the alphabet, so a stray character, or a
    // digit after an "=", lands in the padding and fails the test below.
    const std::string padding = digits == packed.npos ? "" : packed.substr(digits);
    if (packed.size() % 4 != 0 || (padding != "" && padding != "=" && padding != "==")) return {};

    std::string bytes(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Raw(bytes), Raw(packed), packed.size()) < 0) return {};
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" decodes to 3 bytes, of which 3 - 2 = 1
    // is real.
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
    // A text of 22 characters gets 2 signs. The outer % 4 keeps a text of full length from getting
    // 4. One character over a multiple of 4 gets 3, which FromBase64 refuses.
    standard.append((4 - standard.size() % 4) % 4, '=');
    return FromBase64(standard);
}

}  // namespace Crypto

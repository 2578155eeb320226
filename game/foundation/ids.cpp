/*
 * Builds ids one character at a time from the same 62 characters, with a shared, freshly seeded
 * generator for RandomIdGenerator and the crypto library's random numbers for IdGenerator. A
 * length of zero or less gives an empty id.
 */
#include "game/foundation/ids.h"

#include <string_view>

#include "platform/core/random.h"
#include "platform/core/static.h"
#include "platform/crypto/crypto.h"

namespace {

constexpr std::string_view base62 =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

struct Generator : RandomGenerator {
    Generator() : RandomGenerator(Random::Fresh()) {}
};
Static<Generator> generator;

}  // namespace

std::string RandomIdGenerator::GetBase62(int length) {
    std::string id;
    while (std::ssize(id) < length) id += generator->Pick(base62);
    return id;
}

std::string IdGenerator::Id(int length) {
    std::string id;
    while (std::ssize(id) < length) id += base62[Crypto::RandomRange(0, base62.size())];
    return id;
}

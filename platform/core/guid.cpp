#include "platform/core/guid.h"

#include "platform/crypto/crypto.h"

std::string Guid::New() {
    std::string bytes = Crypto::RandomBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // Version 4.
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // The variant of RFC 4122.
    std::string text = Crypto::ToHex(bytes);
    for (int at : {8, 13, 18, 23}) text.insert(at, "-");
    return text;
}

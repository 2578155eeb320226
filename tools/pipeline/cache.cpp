/*
 * Stores results in files named by a digest of the version and the inputs, so a change to either
 * leads to another file.
 */
#include "tools/pipeline/cache.h"

#include <openssl/sha.h>

#include "tools/pipeline/build_files.h"

namespace Pipeline {

std::string Cache::Get(std::string_view inputs, const std::function<std::string()>& make) const {
    const std::string key = Digest(version_ + '\n' + std::string(inputs));
    // Digest "ab12..." is kept as "ab/12...".
    const std::filesystem::path file = folder_ / key.substr(0, 2) / key.substr(2);
    // Nothing is flushed, so a power cut can leave an empty file.
    if (std::filesystem::exists(file) && !std::filesystem::is_empty(file)) return ReadFile(file);
    // If this throws, nothing is stored and the next call tries again.
    const std::string bytes = make();
    WriteFile(file, bytes);
    return bytes;
}

std::string Digest(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    // High half first: 175 gives 10 and 15, so "af".
    for (const unsigned char byte : digest) text += {digits[byte / 16], digits[byte % 16]};
    return text;
}

}  // namespace Pipeline

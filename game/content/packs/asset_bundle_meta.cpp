/*
 * Answers questions about a pack from its meta alone; both folder lookups go through KeyOf, so
 * they agree on what counts as the same folder.
 */
#include "game/content/packs/asset_bundle_meta.h"

#include "platform/core/log.h"
#include "platform/crypto/crypto.h"
#include "platform/storage/json.h"
#include "platform/text/unicode.h"

namespace {

// Brings a path into the manifest's form: "Audio/Letters" and "audio/letters/" both become
// "audio/letters/".
std::string KeyOf(std::string_view path) {
    return Unicode::ToLower(path) + (path.ends_with('/') ? "" : "/");
}

}  // namespace

bool AssetBundleMeta::HasFolder(std::string_view path) const {
    return manifest.contains(KeyOf(path));
}

std::vector<std::string> AssetBundleMeta::GetAllFilesAtPath(std::string_view path) const {
    const std::string key = KeyOf(path);
    // The caller gets its own copy of the list. An unknown folder gives an empty one and an error
    // in the log, so ask HasFolder first where absence is normal.
    if (const auto found = manifest.find(key); found != manifest.end()) return found->second;
    Log::Error("Path: {} not found in meta manifest (was looking in: {})", key, ToString());
    return {};
}

bool AssetBundleMeta::Matches(std::string_view packBytes) const {
    // The digest is compared as text, so md5Checksum must hold Base64; the same digest in
    // hexadecimal would not match.
    return Crypto::ToBase64(Crypto::Md5(packBytes)) == md5Checksum;
}

float AssetBundleMeta::requiredMegabytes() const {
    constexpr float spareMegabytes = 10;
    // A pack of 85.5 megabytes asks for 95.5.
    return fileSize + spareMegabytes;
}

std::string AssetBundleMeta::ToString() const {
    return fmt::format("{} ({}) {}", bundleName, bundleVersion, gameVersion);
}

void AssetBundleMeta::Describe(JsonFields& f) {
    f("bundleName", bundleName);
    f("bundleVersion", bundleVersion);
    f("gameVersion", gameVersion);
    f("buildTime", buildTime);
    f("fileSize", fileSize);
    f("md5Checksum", md5Checksum);
    f("manifest", manifest);
}

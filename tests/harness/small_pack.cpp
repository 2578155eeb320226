/*
 * Builds a small language pack in memory: three clips, all with the same sound, and a description
 * whose manifest and checksum match them.
 */
#include "tests/harness/small_pack.h"

#include "game/content/packs/asset_bundle_meta.h"
#include "game/content/packs/language_pack_service.h"
#include "platform/audio/asset_bundle.h"
#include "platform/crypto/crypto.h"
#include "platform/scene/resources.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

PackService::Pack SmallPack(int version, std::string gameVersion) {
    if (gameVersion.empty()) gameVersion = LanguagePackService::GetParsedGameVersion();
    AssetBundleMeta meta{.bundleName = "us_english",
                         .bundleVersion = version,
                         .gameVersion = gameVersion,
                         .fileSize = 90};
    AssetBundleWriter writer(meta.bundleName);
    for (const char* word : {"zzz", "bacon", "con_"}) {
        // The manifest lists the full name under which the clip is in the bundle, such as one
        // ending in "book words/bacon.wav".
        const std::string name = fmt::format(
            "assets/editor/languagepacks/us_english/narrator/words/book words/{}.wav", word);
        writer.AddClip(name, Files::ReadBytes(*Resources::FindFile("Sounds/Jingle")));
        meta.manifest["narrator/words/book words/"].push_back(name);
    }
    // The checksum covers the finished bundle, so it has to come after the last clip.
    meta.md5Checksum = Crypto::ToBase64(Crypto::Md5(writer.Bytes()));
    return {writer.Bytes(), WriteJson(meta), version};
}

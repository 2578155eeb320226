/*
 * Turns a script into one asset bundle and a JSON file that describes it. WritePack gives each
 * utterance an asset name and a cache key, lets a recording replace the synthesized voice, and
 * hands the list to MakeBundle. MakeBundle produces the clips in parallel and packs them in script
 * order. Both the single clips and the finished bundle go through the cache.
 */
#include "tools/languages/pack.h"

#include <cmath>
#include <iostream>

#include <fmt/format.h>

#include "platform/audio/asset_bundle.h"
#include "platform/crypto/crypto.h"
#include "platform/storage/json.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"
#include "tools/pipeline/build_files.h"
#include "tools/pipeline/parallel.h"

namespace fs = std::filesystem;

namespace Languages {
namespace {

// A float, so that the division keeps its fraction. The size is then rounded up to a tenth:
// 1,100,000 bytes are about 1.05 and are written as 1.1.
constexpr float bytesPerMegabyte = 1024 * 1024;

struct Clip {
    std::string assetName;
    /// What it is cached by.
    std::string key;
    // Points into the script given to WritePack, which must outlive the clip.
    const Utterance* utterance = nullptr;
    // Empty when the clip is to be synthesized.
    fs::path recording;
};

/// By folder and clip name.
std::map<std::string, fs::path> FindRecordings(const fs::path& folder) {
    std::map<std::string, fs::path> recordings;
    // Recordings are optional, so a language without the folder gets an empty map.
    if (!fs::exists(folder)) return recordings;
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        if (!fs::is_regular_file(file) || file.filename().string().starts_with('.')) continue;
        const std::string name = file.lexically_relative(folder).replace_extension();
        // Composed and in lower case, to match the script's names however the file system spells
        // accents: "Narrator/Troll/A.wav" is found as "narrator/troll/a".
        recordings[Unicode::ToLower(Unicode::Composed(name))] = file;
    }
    return recordings;
}

std::string MakeBundle(const std::string& name, const std::vector<Clip>& clips,
                       const Pipeline::Cache& cache) {
    std::cout << "Speaking " << clips.size() << " clips of " << name << std::endl;
    std::vector<std::string> files(clips.size());
    // Each job writes only its own slot of files, so no lock is needed and the order stays that of
    // clips.
    Pipeline::ParallelFor(clips.size(), [&](std::size_t index) {
        const Clip& clip = clips[index];
        files[index] = cache.Get(clip.key, [&] {
            return clip.recording.empty() ? Synthesize(*clip.utterance)
                                          : PrepareRecording(clip.recording);
        });
    });
    AssetBundleWriter writer(name);
    for (std::size_t index = 0; index < clips.size(); ++index)
        writer.AddClip(clips[index].assetName, std::move(files[index]));
    return writer.Bytes();
}

/// "1.2.10" is "010210".
std::string ParsedVersion(const std::string& version) {
    std::string parsed;
    for (const std::string& number : Strings::Split(version, "."))
        parsed += fmt::format("{:0>2}", number);
    return parsed;
}

}  // namespace

void WritePack(const Content& content, const Script& script, const std::string& appVersion,
               const fs::path& resources, const Pipeline::Cache& cache) {
    const std::string name = Unicode::ToLower(content.name);
    // Parsed before any clip is made, so a bad version is told at once.
    const std::optional<int> version = Strings::ParseInt(content.settings["version"].value);
    if (!version) content.settings["version"].Refuse("the version is a whole number");

    std::map<std::string, fs::path> recordings = FindRecordings(content.folder / "recordings");
    std::vector<Clip> clips;
    Json manifest = Json::object();
    // Gathers the name and every clip's path and key, so that the bundle's key changes when a clip
    // is added, renamed or altered.
    std::string allKeys = name;
    for (const auto& [folder, utterances] : script) {
        // Made before the clips are listed, so a folder without clips still appears, with an empty
        // list.
        Json& listed = manifest[folder + '/'] = Json::array();
        for (const auto& [clipName, utterance] : utterances) {
            const std::string path = folder + '/' + clipName;
            Clip clip{fmt::format("assets/editor/languagepacks/{}/{}.wav", name, path),
                      utterance.key(),
                      &utterance,
                      {}};
            // Taking the recording out of the map leaves there only those that match no clip,
            // which are refused below.
            if (const auto recording = recordings.extract(path)) {
                clip.recording = recording.mapped();
                // Keyed by the file's contents, so an edited recording under the same name is
                // prepared again.
                clip.key = Pipeline::Digest(Pipeline::ReadFile(clip.recording));
            }
            listed.push_back(clip.assetName);
            allKeys += '\n' + path + '\n' + clip.key;
            // Moved last, because the lines above still read its name and key.
            clips.push_back(std::move(clip));
        }
    }
    for (const auto& [path, file] : recordings)
        Text{.file = file}.Refuse("there is no clip " + Quoted(path));

    const std::string bundle = cache.Get(allKeys, [&] { return MakeBundle(name, clips, cache); });
    // The time stays 0, so that the same sources always give the same files.
    const Json meta{{"bundleName", name},
                    {"bundleVersion", *version},
                    {"gameVersion", ParsedVersion(appVersion)},
                    {"buildTime", 0},
                    {"fileSize", std::ceil(bundle.size() / bytesPerMegabyte * 10) / 10.0},
                    {"md5Checksum", Crypto::ToBase64(Crypto::Md5(bundle))},
                    {"manifest", manifest}};
    const fs::path folder = resources / "AssetBundles" / name;
    Pipeline::WriteFile(folder / (name + ".bytes"), bundle);
    Pipeline::WriteFile(folder / (name + "_meta.json"), WriteJson(meta));
}

}  // namespace Languages

/*
 * Keeps the app's resources in maps by path and looks files up on disk. Templates and assets are
 * registered first and found by exact path; an asset is made at its first load and shared from
 * then on. Files go through FindFile, which lists a folder once and answers from that list
 * afterwards.
 */
#include "platform/scene/resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/static.h"

namespace fs = std::filesystem;

namespace {

struct Asset {
    std::function<std::shared_ptr<DataAsset>()> make;
    std::shared_ptr<DataAsset> made;
};

// The transparent comparison lets a string_view be looked up without building a string.
template <class T>
using ByPath = std::map<std::string, T, std::less<>>;

Static<ByPath<Template>> templates;
Static<ByPath<Asset>> assets;

template <class T>
void ListBelow(const ByPath<T>& all, const std::string& prefix, std::vector<std::string>& paths) {
    for (const auto& [path, value] : all) {
        if (path.starts_with(prefix)) paths.push_back(path);
    }
}

// The files of each resource folder that has been asked for, by their names without extension.
Static<ByPath<ByPath<fs::path>>> folders;

const ByPath<fs::path>& FilesIn(const std::string& folder) {
    const auto [entry, isNew] = folders->try_emplace(folder);
    // A folder that cannot be opened gives no files instead of an exception. Its empty entry is
    // kept as well, so files that appear later are not noticed.
    if (isNew) {
        std::error_code missing;
        for (const auto& file :
             fs::directory_iterator(Resources::assetFolder() / "resources" / folder, missing)) {
            // If two files differ just in extension, the one that the directory lists first wins.
            if (file.is_regular_file()) entry->second.emplace(file.path().stem(), file.path());
        }
    }
    return entry->second;
}

}  // namespace

void Resources::AddTemplate(const std::string& path, Template::Build build) {
    (*templates)[path] = Template(fs::path(path).filename(), std::move(build));
}

Template Resources::LoadTemplate(std::string_view path) {
    const auto found = templates->find(path);
    return found == templates->end() ? Template() : found->second;
}

void Resources::AddAsset(const std::string& path,
                         std::function<std::shared_ptr<DataAsset>()> make) {
    (*assets)[path] = {std::move(make), nullptr};
}

std::shared_ptr<DataAsset> Resources::LoadAsset(std::string_view path) {
    const auto found = assets->find(path);
    if (found == assets->end()) return nullptr;
    Asset& asset = found->second;
    if (!asset.made) {
        // Stored before OnLoaded, so loading the same path from inside that hook gives this asset
        // and does not make a second. If make returns null, the next load tries again.
        asset.made = asset.make();
        if (asset.made) asset.made->OnLoaded();
    }
    return asset.made;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    // The slash keeps "Tuning" from matching "TuningOld/Plant".
    const std::string prefix = folder.empty() ? "" : std::string(folder) + '/';
    std::vector<std::string> paths;
    ListBelow(*templates, prefix, paths);
    ListBelow(*assets, prefix, paths);
    std::ranges::sort(paths);
    return paths;
}

std::optional<fs::path> Resources::FindFile(std::string_view path) {
    // Normalizing moves any ".." that leads out of the folder to the front, where one test finds
    // it: "a/../../b" becomes "../b" and is refused, while "a/../b" becomes "b".
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
        return std::nullopt;

    const auto& files = FilesIn(relative.parent_path());
    const auto found = files.find(relative.filename().string());
    return found == files.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = FindFile(path);
    if (!file) return std::nullopt;
    std::ifstream stream(*file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

const fs::path& Resources::assetFolder() {
    // For an executable at /opt/app/bin/run the two parent steps give /opt/app.
    static const fs::path folder =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/tumo";
    return folder;
}

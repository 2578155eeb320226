#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/template.h"

/// Settings or tables that are made once, on first use, and shared by all who load them.
class DataAsset : public Object {
public:
    /// Once, when it has been made and before its first user gets it.
    virtual void OnLoaded() {}
};

/// What is built into the app, by resource path: templates and data assets, which features add
/// when the app starts, and files from the asset build. Paths have no extension, and case counts.
/// A path that names nothing gives nothing.
class Resources {
public:
    /// The template is named after the path's last part. Adding a path again replaces it.
    static void AddTemplate(const std::string& path, Template::Build build);
    static Template LoadTemplate(std::string_view path);

    static void AddAsset(const std::string& path, std::function<std::shared_ptr<DataAsset>()> make);

    /// Nothing as well if the asset is not a T.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadAsset(path));
    }

    /// The paths of the templates and data assets below a folder, sorted. The folder "" holds all.
    static std::vector<std::string> List(std::string_view folder);

    /// A file's bytes. `assets/data/Tuning/Plant.json` has the path "Tuning/Plant".
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::filesystem::path> FindFile(std::string_view path);

    /// Where the asset build's output lies. Resource files are in its folder "resources".
    static const std::filesystem::path& assetFolder();

private:
    static std::shared_ptr<DataAsset> LoadAsset(std::string_view path);
};

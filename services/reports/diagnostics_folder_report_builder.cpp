#include "services/reports/diagnostics_folder_report_builder.h"

#include <algorithm>
#include <iostream>
#include <iterator>

#include "platform/device/device.h"
#include "platform/storage/archive.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "services/buildenv/build_env.h"

namespace Quillnest::Diagnostics::Reports {
namespace {

namespace fs = std::filesystem;

/// Level by level. A folder that cannot be listed is skipped, and links to folders are not
/// followed.
std::vector<fs::path> GetFilesRecursively(const fs::path& root) {
    std::vector<fs::path> folders{root}, files;
    for (std::size_t next = 0; next < folders.size(); next++) {
        try {
            for (const fs::directory_entry& entry : fs::directory_iterator(folders[next])) {
                if (entry.is_regular_file()) files.push_back(entry);
                if (entry.is_directory() && !entry.is_symlink()) folders.push_back(entry);
            }
        } catch (const fs::filesystem_error& error) {
            std::cerr << error.what() << '\n';
        }
    }
    return files;
}

/// Whichever way the settings or a link lead there.
bool IsInPlatformFolder(const fs::path& file) {
    const fs::path folder = fs::weakly_canonical(Folders::platform());
    return std::ranges::mismatch(folder, fs::weakly_canonical(file)).in1 == folder.end();
}

}  // namespace

fs::path DiagnosticsFolderReportBuilder::sourceFolderPath() const {
    return Folders::persistent() / settings_.sourceFolder;
}

fs::path DiagnosticsFolderReportBuilder::sourceTargetFile() const {
    return Folders::persistent() / (settings_.fileNameWithoutExtension + ".zip");
}

IDiagnosticReportBuilder::Metadata DiagnosticsFolderReportBuilder::GetMetadata() {
    const BuildEnv& build = BuildEnv::instance();
    Metadata metadata{
        {"version", build.GetFullVersionNumber()},
        {"isEditor", Device::app().isEditor ? "True" : "False"},
        {"buildProductId", build.GetBuildProductId()},
        {"bundleId", build.GetBundleId()},
    };
    std::ranges::move(DeviceMetadata(), std::back_inserter(metadata));
    return metadata;
}

IDiagnosticReportBuilder::Data DiagnosticsFolderReportBuilder::GetData() {
    const fs::path folder = sourceFolderPath();
    Files::Delete(sourceTargetFile());
    Files::CreateFolder(folder);

    std::vector<ArchiveEntry> entries;
    for (const fs::path& file : GetFilesRecursively(folder)) {
        std::string name = file.lexically_relative(folder);
        if (name.starts_with('.') || IsInPlatformFolder(file)) continue;
        entries.push_back({std::move(name), Files::ReadBytes(file), Files::WriteTime(file)});
    }
    return {Archives::Zip(entries), settings_.fileNameWithoutExtension + ".zip"};
}

}  // namespace Quillnest::Diagnostics::Reports

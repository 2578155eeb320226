#pragma once

#include <filesystem>
#include <string>

#include "services/reports/diagnostic_report_builder.h"

namespace Quillnest::Diagnostics::Reports {

/// A report of one folder as a zip archive, with facts about the build and the device. Hidden
/// entries are left out, and so is the platform's folder, which holds the account's tokens.
class DiagnosticsFolderReportBuilder : public IDiagnosticReportBuilder {
public:
    struct Settings {
        /// Below the persistent folder. The file log lies in "data".
        std::string sourceFolder = "data";
        std::string fileNameWithoutExtension = "DiagnosticsReport";
    };

    explicit DiagnosticsFolderReportBuilder(Settings settings) : settings_(std::move(settings)) {}

    std::filesystem::path sourceFolderPath() const;
    /// The archive is made in memory. A file by its name is stale, and is deleted.
    std::filesystem::path sourceTargetFile() const;

    Metadata GetMetadata() override;
    Data GetData() override;

private:
    Settings settings_;
};

}  // namespace Quillnest::Diagnostics::Reports

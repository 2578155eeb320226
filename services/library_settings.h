#pragma once

#include <string>

#include "platform/storage/json_fwd.h"
#include "services/analytics/analytics_client.h"
#include "services/cloudstorage/cloud_storage_config.h"
#include "services/reports/diagnostics_folder_report_builder.h"
#include "services/reports/diagnostics_reporter.h"

/// The service libraries' part of the settings file. As shipped there is no address, token or key
/// in it, and so nothing is sent.
struct LibrarySettings {
    struct Reports {
        DiagnosticsReporter::Settings reporter;
        Quillnest::Diagnostics::Reports::DiagnosticsFolderReportBuilder::Settings builder;

        void Describe(JsonFields& f);
    };

    Zevrin::CloudStorage::Config::CloudStorageConfig cloudStorage;
    /// The bearer token of the cloud storage demo.
    std::string demoToken;
    Reports reports;
    AnalyticsClient::Settings analytics;

    /// Those of this run. A test may change them.
    static LibrarySettings& current();

    void Describe(JsonFields& f);
};

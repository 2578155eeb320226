#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/async/task.h"
#include "platform/core/object.h"
#include "services/reports/diagnostics_folder_report_builder.h"

class IDiagnosticsReporter;

namespace Zevrin::Family {

/// Says whose report it is, ahead of the facts about the build and the device.
class DiagnosticsFolderReportBuilder final
    : public Quillnest::Diagnostics::Reports::DiagnosticsFolderReportBuilder {
public:
    using Base = Quillnest::Diagnostics::Reports::DiagnosticsFolderReportBuilder;
    using Base::Base;

    Metadata GetMetadata() override;
};

}  // namespace Zevrin::Family

/// What a parent sees of a diagnostics report: the question, the spinner and the outcome. Make it
/// with std::make_shared.
class DiagnosticsManager final : public Object {
public:
    explicit DiagnosticsManager(std::shared_ptr<IDiagnosticsReporter> diagnosticsReporter)
        : diagnosticsReporter_(std::move(diagnosticsReporter)) {}

    /// Optional: called once a report is delivered and the parent has been told.
    std::function<void()> OnSendDiagnosticReport;

    Task<> SendReportWithUserDialog(std::string message, bool confirmation,
                                    CancellationToken cancellationToken = {});
    /// Sends without asking, and ends when the outcome has been acknowledged.
    Task<> SendReport(std::string message, CancellationToken cancellationToken = {});

private:
    Task<> Upload(std::string message, CancellationToken token);
    Task<> ShowOutcome(std::exception_ptr failure, CancellationToken token);

    std::shared_ptr<IDiagnosticsReporter> diagnosticsReporter_;
};

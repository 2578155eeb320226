#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/async/task.h"
#include "platform/core/object.h"
#include "services/reports/diagnostic_report_builder.h"
#include "services/web/authenticator.h"

/// The service has not accepted a report.
class DiagnosticsReporterException : public Error {
public:
    DiagnosticsReporterException(std::int64_t statusCode, const std::string& message,
                                 std::exception_ptr inner = nullptr)
        : Error(message, std::move(inner)), statusCode(statusCode) {}

    std::int64_t statusCode;
};

/// The report has not even reached the service.
class DiagnosticsReporterNetworkException final : public DiagnosticsReporterException {
public:
    using DiagnosticsReporterException::DiagnosticsReporterException;
};

/// Sends us what we need to look into a fault.
class IDiagnosticsReporter {
public:
    virtual ~IDiagnosticsReporter() = default;

    /// Fails with one of the two exceptions above, or with what the report's builder throws.
    virtual Task<> Report(std::string message, CancellationToken cancellationToken = {},
                          Progress progress = {}) = 0;
};

/// Posts a builder's file and metadata, and a message, as one multipart form.
class DiagnosticsReporter final : public Object, public IDiagnosticsReporter {
public:
    struct Settings {
        /// While it is empty, every report fails as if the service could not be reached.
        std::string endPoint;
    };

    DiagnosticsReporter(Settings settings, std::shared_ptr<IDiagnosticReportBuilder> reportBuilder)
        : settings_(std::move(settings)), reportBuilder_(std::move(reportBuilder)) {}

    /// Optional.
    std::shared_ptr<ORVO::Backend::Authenticator::IAuthenticator> authenticator;

    Task<> Report(std::string message, CancellationToken cancellationToken = {},
                  Progress progress = {}) override;

private:
    Settings settings_;
    std::shared_ptr<IDiagnosticReportBuilder> reportBuilder_;
};

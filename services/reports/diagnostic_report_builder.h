#pragma once

#include <string>
#include <utility>
#include <vector>

/// Says what goes into a diagnostics report.
class IDiagnosticReportBuilder {
public:
    using Metadata = std::vector<std::pair<std::string, std::string>>;

    struct Data {
        std::string contents;
        std::string fileName;
    };

    virtual ~IDiagnosticReportBuilder() = default;

    virtual Metadata GetMetadata() = 0;
    virtual Data GetData() = 0;
};

/// What a report, or a parent's feedback, says of the device that it comes from.
IDiagnosticReportBuilder::Metadata DeviceMetadata();

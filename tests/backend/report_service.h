/*
 * Accepts posted report forms that have a "File" field and keeps their parts in order of arrival.
 */
#pragma once

#include <vector>

#include "tests/backend/backend.h"

/// Takes diagnostics reports at /diagnostics.
class ReportService final {
public:
    // The handler captures this, so the service must stay in place while the backend answers.
    explicit ReportService(Backend& backend) {
        backend.Route("POST", "/diagnostics",
                      [this](const BackendRequest& request) -> BackendResponse {
                          if (!request.form.contains("File")) return {400, "A report needs a file"};
                          reports.push_back(request.parts);
                          return {201};
                      });
    }

    /// The parts of each one's form.
    std::vector<std::vector<BackendRequest::FormPart>> reports;
};

#pragma once

#include <string>
#include <vector>

#include "tests/backend/backend.h"

/// Takes milestones at /events and feedback at /review, and assigns experiment groups at /split.
class ShellServices final {
public:
    explicit ShellServices(Backend& backend) {
        backend.Route("POST", "/events", [this](const BackendRequest& request) -> BackendResponse {
            if (!request.headers.Get("Authorization").value_or("").starts_with("Bearer "))
                return {401};
            events.push_back(request.body);
            return {204};
        });
        backend.Route("POST", "/review", [this](const BackendRequest& request) -> BackendResponse {
            if (!request.form.contains("review")) return {400, "Feedback needs a review"};
            reviews.push_back(request.parts);
            return {200, "ok"};
        });
        backend.Route("GET", "/split",
                      [this](const BackendRequest&) { return BackendResponse::Json(assignment); });
    }

    /// The body of each.
    std::vector<std::string> events;
    /// The parts of each one's form.
    std::vector<std::vector<BackendRequest::FormPart>> reviews;
    std::string assignment = R"({"content": {"sample_experiment": "A"}})";
};

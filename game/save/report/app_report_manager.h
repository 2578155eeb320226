#pragma once

#include <string>
#include <vector>

#include "game/save/profile_fwd.h"
#include "platform/async/task.h"
#include "platform/storage/json_fwd.h"

/// What the parents are told about a child's learning. Each list has its newest entries first.
struct TumoAppReport {
    static constexpr int entriesPerList = 6;

    TumoAppReport() = default;
    explicit TumoAppReport(const Profile& profile);

    std::string language;
    int currentStarCount = 0;
    int maxStarCount = 0;
    bool hasCrackedTheReadingCode = false;
    std::vector<std::string> vowelsBeingPracticed, vowelsMastered;
    std::vector<std::string> consonantsBeingPracticed, consonantsMastered;
    std::vector<std::string> wordsBeingPracticed, wordsMastered;

    /// As a fraction: 0.25 for a quarter.
    float progressPercentage() const;
    void Describe(JsonFields& f);
};

/// Sends the current child's report to the family's account.
class AppReportManager final {
public:
    /// For each showing of the map, which need not wait for it. A failure is only logged.
    static Task<> UpdateAppReport();
};

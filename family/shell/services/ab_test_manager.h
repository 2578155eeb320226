#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/async/task.h"
#include "platform/core/object.h"

class IAnalytics;
namespace ORVO::Persistence {
class IDataStorage;
}

class IABTestManager {
public:
    virtual ~IABTestManager() = default;

    /// A failed request is logged, and leaves the groups as they were.
    virtual Task<> FetchExperiments() = 0;
    /// The group as last fetched, in this run or an earlier one. An unknown name logs an error.
    virtual std::optional<std::string> GetExperimentValue(
        const std::string& experimentName) const = 0;
};

/// Asks which experiment groups this device is in, remembers them, and tells analytics. Make it
/// with std::make_shared.
class ABTestManager final : public Object, public IABTestManager {
public:
    static constexpr const char* CacheStorageKey = "ABTestCache";

    ABTestManager(std::shared_ptr<IAnalytics> analytics,
                  std::shared_ptr<ORVO::Persistence::IDataStorage> dataStorage,
                  std::string endpoint)
        : analytics_(std::move(analytics)),
          dataStorage_(std::move(dataStorage)),
          endpoint_(std::move(endpoint)) {}

    Task<> FetchExperiments() override;
    std::optional<std::string> GetExperimentValue(const std::string& experimentName) const override;
    /// Empty without an endpoint.
    std::string GetSplitToolUrl() const;

private:
    void TakeAnswer(const std::string& body);

    std::shared_ptr<IAnalytics> analytics_;
    std::shared_ptr<ORVO::Persistence::IDataStorage> dataStorage_;
    std::string endpoint_;
};

#pragma once

#include <optional>
#include <string>

namespace ORVO::Persistence {

/// Texts by key.
class IDataStorage {
public:
    virtual ~IDataStorage() = default;

    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::string GetString(const std::string& key,
                                  const std::string& defaultValue) const = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    /// The value of a second copy that the store keeps, if it has one, for a value that its owner
    /// finds damaged.
    virtual std::optional<std::string> GetSpareString(const std::string& /*key*/) const {
        return std::nullopt;
    }
    virtual void DeleteAll() = 0;
};

}  // namespace ORVO::Persistence

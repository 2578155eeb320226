#pragma once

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
    virtual void DeleteAll() = 0;
};

}  // namespace ORVO::Persistence

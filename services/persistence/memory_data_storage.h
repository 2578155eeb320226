#pragma once

#include <map>
#include <string>

#include "platform/storage/json.h"
#include "platform/storage/json_text.h"
#include "services/persistence/data_storage.h"

namespace ORVO::Persistence {

/// A store that forgets everything with the app. It takes values of any kind, and gives them back
/// as text.
class MemoryDataStorage final : public IDataStorage {
public:
    void Set(const std::string& key, Json value) { memory_[key] = std::move(value); }

    void SetString(const std::string& key, const std::string& value) override { Set(key, value); }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        const auto found = memory_.find(key);
        if (found == memory_.end()) return defaultValue;
        return TextOf(found->second).value_or(defaultValue);
    }
    bool HasKey(const std::string& key) const override { return memory_.contains(key); }
    void DeleteAll() override { memory_.clear(); }

private:
    std::map<std::string, Json> memory_;
};

}  // namespace ORVO::Persistence

#pragma once

#include <string>
#include <vector>

#include "services/persistence/data_storage.h"

namespace ORVO::Persistence {

/// Keeps its texts in the preferences, each under the store's prefix followed by its key. The keys
/// that it has written are listed there too, joined by "+", under the key "KEYS_DATA".
class DataPersistence : public IDataStorage {
public:
    explicit DataPersistence(std::string prefix);

    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    bool HasKey(const std::string& key) const override;
    /// As the preferences' spare held it when they were read.
    std::optional<std::string> GetSpareString(const std::string& key) const override;
    /// Erases all of the app's preferences, not only this store's.
    void DeleteAll() override;

    std::string Prefix(const std::string& key) const { return prefix_ + key; }

protected:
    DataPersistence() = default;

private:
    void SaveRegistry() const;

    std::string prefix_;
    std::vector<std::string> keys_;
};

/// The same without a prefix. Its list of keys begins empty in each instance.
class DataPersistence2 final : public DataPersistence {};

}  // namespace ORVO::Persistence

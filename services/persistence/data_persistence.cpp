#include "services/persistence/data_persistence.h"

#include <algorithm>

#include "platform/storage/preferences.h"
#include "platform/text/strings.h"

namespace ORVO::Persistence {
namespace {

constexpr const char* registryKey = "KEYS_DATA";
constexpr std::string_view separator = "+";

}  // namespace

DataPersistence::DataPersistence(std::string prefix) : prefix_(std::move(prefix)) {
    const std::string registry = Prefix(registryKey);
    if (Preferences::Has(registry))
        keys_ = Strings::Split(Preferences::GetString(registry), separator);
}

void DataPersistence::SetString(const std::string& key, const std::string& value) {
    Preferences::SetString(Prefix(key), value);
    if (std::ranges::find(keys_, key) != keys_.end()) return;
    keys_.push_back(key);
    SaveRegistry();
}

std::string DataPersistence::GetString(const std::string& key,
                                       const std::string& defaultValue) const {
    return Preferences::GetString(Prefix(key), defaultValue);
}

bool DataPersistence::HasKey(const std::string& key) const {
    return Preferences::Has(Prefix(key));
}

std::optional<std::string> DataPersistence::GetSpareString(const std::string& key) const {
    return Preferences::SpareString(Prefix(key));
}

void DataPersistence::DeleteAll() {
    Preferences::DeleteAll();
    keys_.clear();
    SaveRegistry();
}

void DataPersistence::SaveRegistry() const {
    Preferences::SetString(Prefix(registryKey), Strings::Join(keys_, separator));
}

}  // namespace ORVO::Persistence

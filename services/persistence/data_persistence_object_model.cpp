#include "services/persistence/data_persistence_object_model.h"

namespace ORVO::Persistence {

OrderedMap<std::string, Json>& DataPersistenceObjectModel::GetData() {
    if (!shouldRecreateDictionary_) return data_;
    data_.Clear();
    for (std::size_t i = 0; i < std::min(dataKeys_.size(), dataValues_.size()); i++) {
        if (data_.Contains(dataKeys_[i]))
            throw ArgumentError("A key occurs twice: " + dataKeys_[i]);
        data_.Set(dataKeys_[i], dataValues_[i]);
    }
    dataKeys_.clear();
    dataValues_.clear();
    shouldRecreateDictionary_ = false;
    return data_;
}

void DataPersistenceObjectModel::Describe(JsonFields& f) {
    if (!f.isReading()) {
        const auto& data = GetData();
        dataKeys_.clear();
        dataValues_.clear();
        for (const auto& [key, value] : data) {
            dataKeys_.push_back(key);
            dataValues_.push_back(value);
        }
    }
    f("dataKeys", dataKeys_);
    f("dataValues", dataValues_);
    shouldRecreateDictionary_ = f.isReading();
}

}  // namespace ORVO::Persistence

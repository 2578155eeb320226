#pragma once

#include <string>
#include <vector>

#include "platform/core/ordered_map.h"
#include "platform/storage/json.h"

namespace ORVO::Persistence {

/// Values of any kind by key, stored as two parallel lists: "dataKeys" and "dataValues".
class DataPersistenceObjectModel final {
public:
    /// The first call after reading pairs the lists up, as far as the shorter one goes. It throws
    /// ArgumentError if a key occurs twice.
    OrderedMap<std::string, Json>& GetData();

    void Describe(JsonFields& f);

private:
    OrderedMap<std::string, Json> data_;
    std::vector<std::string> dataKeys_;
    std::vector<Json> dataValues_;
    bool shouldRecreateDictionary_ = false;
};

}  // namespace ORVO::Persistence

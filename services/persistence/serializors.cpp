#include "services/persistence/serializors.h"

namespace ORVO::Persistence {

std::vector<std::uint8_t> BsonSerializor::Encode(const Json& json) const try {
    return Json::to_bson(json);
} catch (const Json::exception& error) {
    throw FormatError(error.what());
}

Json BsonSerializor::Decode(const std::vector<std::uint8_t>& stored) const try {
    return Json::from_bson(stored);
} catch (const Json::exception& error) {
    throw FormatError(error.what());
}

}  // namespace ORVO::Persistence

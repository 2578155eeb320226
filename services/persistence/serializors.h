#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/storage/json.h"

namespace ORVO::Persistence {

/// Turns a record into its stored form and back. What cannot be turned is a FormatError.
template <class Stored>
class ISerializor {
public:
    virtual ~ISerializor() = default;

    template <class T>
    Stored Serialize(const T& record) const {
        return Encode(ToJson(record, options()));
    }
    template <class T>
    T Deserialize(const Stored& stored) const {
        return FromJson<T>(Decode(stored), options());
    }

private:
    virtual JsonOptions options() const { return {}; }
    virtual Stored Encode(const Json& json) const = 0;
    virtual Json Decode(const Stored& stored) const = 0;
};

/// As binary JSON.
class BsonSerializor final : public ISerializor<std::vector<std::uint8_t>> {
    std::vector<std::uint8_t> Encode(const Json& json) const override;
    Json Decode(const std::vector<std::uint8_t>& stored) const override;
};

/// As JSON text.
class JsonSerializor : public ISerializor<std::string> {
    std::string Encode(const Json& json) const override { return WriteJson(json); }
    Json Decode(const std::string& stored) const override { return ParseJson(stored); }
};

/// As JSON text in which an absent text, list or record is written as an empty one.
class JsonUtilitySerializor final : public JsonSerializor {
    JsonOptions options() const override { return {.absentAsEmpty = true}; }
};

}  // namespace ORVO::Persistence

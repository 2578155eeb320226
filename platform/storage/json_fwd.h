#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

/// Any JSON value; an object keeps its members in order.
using Json = nlohmann::ordered_json;

/// What a record's `void Describe(JsonFields& f)` lists its members to. See json.h.
class JsonFields;

/// The members of an object read that its record does not list, as a later version may have
/// written them, kept to be written again. A record keeps them by having one named `later`, which
/// the reading fills and the writing writes out (json.h). Copies share them, and nothing changes
/// them.
class LaterMembers {
public:
    bool empty() const { return !members_; }
    bool operator==(const LaterMembers& other) const;

private:
    friend class JsonFields;
    std::shared_ptr<const Json> members_;
};

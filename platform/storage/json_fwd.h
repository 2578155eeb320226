#pragma once

#include <nlohmann/json_fwd.hpp>

/// Any JSON value; an object keeps its members in order.
using Json = nlohmann::ordered_json;

/// What a record's `void Describe(JsonFields& f)` lists its members to. See json.h.
class JsonFields;

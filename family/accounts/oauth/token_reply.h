#pragma once

#include <string_view>
#include <typeinfo>

#include "platform/storage/json.h"

namespace Zevrin::OAuth {

/// Reads an answer that may hold tokens. The ArgumentError for a malformed one does not quote it.
template <class Record>
Record ParseFromJson(std::string_view text) {
    try {
        return ReadJson<Record>(text);
    } catch (const FormatError&) {
        throw ArgumentError(
            "OAuthAuthentication : Failed to parse data into " + NameOf(typeid(Record)),
            std::current_exception());
    }
}

}  // namespace Zevrin::OAuth

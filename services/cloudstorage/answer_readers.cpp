/*
 * Turns the JSON text of a storage answer into the typed results that the services return. Each
 * reader parses the whole text first and then picks out what it needs, so a failure leaves no
 * half-filled result behind. Metadata takes one of two paths: MetadataOf folds keys to lower case
 * and refuses a clash, while FlatMapOf keeps the keys as sent and leaves any folding to its
 * caller. The functions share no state.
 */
#include "services/cloudstorage/answer_readers.h"

#include "platform/core/log.h"
#include "platform/crypto/crypto.h"
#include "platform/net/web_address.h"
#include "platform/storage/json_text.h"
#include "platform/text/unicode.h"
#include "services/cloudstorage/metadata.h"

namespace Zevrin::CloudStorage::inline Utilities {
namespace {

const Json& AsObject(const Json& json) {
    if (!json.is_object()) throw FormatError("The storage answer lacks a JSON object");
    return json;
}

// Walks the members because a plain look-up would be sensitive to case. The name passed in must
// already be in lower case, or nothing matches. If "File" and "FILE" are both there, the first one
// met wins. The result refers into the object, which must outlive it.
const Json& Member(const Json& object, const std::string& lowerCaseName) {
    for (const auto& [name, value] : AsObject(object).items()) {
        if (Unicode::ToLower(name) == lowerCaseName) return value;
    }
    throw FormatError("The storage answer lacks \"" + lowerCaseName + '"');
}

template <class Value>
void AddInLowerCase(OrderedMap<std::string, Value>& map, const std::string& name, Value value) {
    const std::string key = Unicode::ToLower(name);
    // With "ETag" and "etag" in one object, both fold to "etag". The second throws here, since Set
    // would otherwise replace the first value silently.
    if (map.Contains(key)) throw FormatError("The storage answer repeats \"" + key + '"');
    map.Set(key, std::move(value));
}

MetadataMap MetadataOf(const Json& answer) {
    MetadataMap metadata;
    for (const auto& [key, value] : AsObject(Member(answer, "metadata")).items()) {
        // A value without text is stored as an empty text, so unlike in FlatMapOf no value in this
        // map is absent.
        AddInLowerCase(metadata, key, std::optional(TextOf(value).value_or("")));
    }
    return metadata;
}

MetadataMap FlatMapOf(const Json& object) {
    MetadataMap map;
    for (const auto& [key, value] : AsObject(object).items()) {
        // Numbers and other plain values pass through TextOf, but a nested object or array has no
        // place in a flat map and is refused.
        if (value.is_structured()) throw FormatError("The metadata's \"" + key + "\" is no text");
        map.Set(key, TextOf(value));
    }
    return map;
}

}  // namespace

// The file is a child's save: what is logged goes out with diagnostics reports, so only its size
// and its identifiers are.
ReadResult ParseReadResult(std::string_view answer) {
    const Json json = ParseJson(answer);
    // A member without text is decoded as an empty string, while a member that is missing has
    // already thrown in Member.
    auto file = Crypto::FromBase64(TextOf(Member(json, "file")).value_or(""));
    if (!file) throw FormatError("The storage answer's file is not in base64");
    ReadResult result{{MetadataOf(json)}, std::move(*file)};
    const auto identifier = [&](const char* name) {
        // Two cases end as "none": the key is missing, so the pointer is null, or the key is there
        // but its value is absent.
        const auto* value = result.metadata.Find(name);
        return value && *value ? **value : std::string("none");
    };
    Log::Info("Read a stored file of {} bytes, identifier {}, last modified {}", result.file.size(),
              identifier(Constants::MetadataField::Identifier),
              identifier(Constants::MetadataField::LastModified));
    return result;
}

UpdateResult ParseUpdateResult(std::string_view answer) {
    const Json json = ParseJson(answer);
    return {{MetadataOf(json)}, TextOf(Member(json, "pathtoresource")).value_or("")};
}

MetadataListResult ParseListResult(std::string_view answer) {
    const Json json = ParseJson(answer);
    MetadataListResult list;
    for (const auto& [name, entry] : AsObject(Member(json, "inventory")).items()) {
        AddInLowerCase(list.inventory, name, MetadataResult{{FlatMapOf(entry)}});
    }
    return list;
}

MetadataResult ParseMetadataResult(std::string_view answer) {
    MetadataResult result;
    // Folding after the flat read lets Set overwrite: "ETag" with "a" followed by "etag" with "b"
    // leaves one key, "etag", with "b".
    for (const auto& [key, value] : FlatMapOf(ParseJson(answer)))
        result.metadata.Set(Unicode::ToLower(key), value);
    return result;
}

SasResult ParseSasResult(std::string_view answer) {
    const Json json = ParseJson(answer);
    std::string uri = TextOf(Member(json, "token")).value_or("");
    // The parse is a check alone, and the grant is handed on exactly as it was sent.
    if (!WebAddress::Parse(uri)) throw FormatError("The grant names no http or https address");
    return {std::move(uri)};
}

}  // namespace Zevrin::CloudStorage::inline Utilities

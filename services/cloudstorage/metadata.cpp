/*
 * Reads typed values out of a file's metadata map. The getters go through ValueOf, which tells a
 * missing key from an absent value, and those for dates and numbers add a parsing step in Parsed.
 * Nothing is cached, so a getter reflects the map as it is at the time of the call.
 */
#include "services/cloudstorage/metadata.h"

#include <fmt/format.h>

#include "platform/text/strings.h"

namespace Zevrin::CloudStorage {
namespace {

namespace Field = Constants::MetadataField;

// The result refers into the map, so it's good only while the map lives and the entry stays.
const std::optional<std::string>& ValueOf(const MetadataMap& metadata, const char* key) {
    if (const auto* value = metadata.Find(key)) return *value;
    throw ArgumentError(fmt::format("The metadata has no key \"{}\"", key));
}

// The parser is passed as a function, so dates and numbers share the same three failures. For a
// number, "12" gives 12, a missing key or an absent value is an ArgumentError, and "twelve" is a
// FormatError.
template <class T>
T Parsed(const MetadataMap& metadata, const char* key,
         std::optional<T> (*parse)(std::string_view)) {
    const auto& text = ValueOf(metadata, key);
    if (!text) throw ArgumentError(fmt::format("The metadata has no value for \"{}\"", key));
    if (const auto value = parse(*text)) return *value;
    throw FormatError(fmt::format("The metadata's \"{}\" is malformed: {}", key, *text));
}

}  // namespace

std::string MetadataHolder::Text(const char* key) const {
    return ValueOf(metadata, key).value_or("");
}

DateTime MetadataHolder::GetLastModifiedDateTime() const {
    return Parsed(metadata, Field::LastModified, DateTime::Parse);
}

DateTime MetadataHolder::GetCreatedOnDateTime() const {
    return Parsed(metadata, Field::CreatedOn, DateTime::Parse);
}

int MetadataHolder::GetDataFormatInt() const {
    return Parsed(metadata, Field::DataFormatInt, Strings::ParseInt);
}

int MetadataHolder::DataGeneration() const {
    return Parsed(metadata, Field::DataGeneration, Strings::ParseInt);
}

MetadataMap MetadataHolder::GetUnmanagedMetadata() const {
    // Works on a copy, so the holder is unchanged. Other keys stay, among them "identifier" and
    // "etag".
    MetadataMap unmanaged = metadata;
    unmanaged.Remove(Field::CreatedOn);
    unmanaged.Remove(Field::LastModified);
    return unmanaged;
}

}  // namespace Zevrin::CloudStorage

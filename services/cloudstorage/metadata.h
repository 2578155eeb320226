#pragma once

#include <optional>
#include <string>

#include "platform/calendar/date_time.h"
#include "platform/core/ordered_map.h"

namespace Zevrin::CloudStorage {

/// Keys are in lower case. A value is absent where an answer lacked the header that it comes from.
using MetadataMap = OrderedMap<std::string, std::optional<std::string>>;

namespace Constants::MetadataField {

/// Names the stored version: what an update or a deletion must pass.
inline constexpr const char* Identifier = "identifier";
inline constexpr const char* Md5Hash = "md5hash";
inline constexpr const char* FileName = "filename";
inline constexpr const char* ETag = "etag";
inline constexpr const char* ContentLength = "content-length";
inline constexpr const char* ContentMD5 = "content-md5";
inline constexpr const char* ContentType = "content-type";
// Set by the writer.
inline constexpr const char* AppVersion = "app_version";
inline constexpr const char* DataFormatInt = "data_format_int";
inline constexpr const char* DataGeneration = "data_generation";
// The managed keys: the store sets them, and a writer leaves them out.
inline constexpr const char* CreatedOn = "createdon";
inline constexpr const char* LastModified = "last-modified";

}  // namespace Constants::MetadataField

/// The base of every record that carries a file's metadata. A getter throws ArgumentError if its
/// key is missing. An absent value reads as an empty text, but is an ArgumentError to the getters
/// that parse; text that they cannot parse is a FormatError.
struct MetadataHolder {
    MetadataMap metadata;

    std::string GetIdentifier() const { return Text(Constants::MetadataField::Identifier); }
    std::string GetETag() const { return Text(Constants::MetadataField::ETag); }
    std::string GetMD5Hash() const { return Text(Constants::MetadataField::Md5Hash); }
    std::string GetContentLength() const { return Text(Constants::MetadataField::ContentLength); }
    std::string GetContentType() const { return Text(Constants::MetadataField::ContentType); }
    std::string GetContentMD5() const { return Text(Constants::MetadataField::ContentMD5); }
    std::string GetLastModified() const { return Text(Constants::MetadataField::LastModified); }
    std::string GetCreatedOn() const { return Text(Constants::MetadataField::CreatedOn); }
    std::string GetFileName() const { return Text(Constants::MetadataField::FileName); }
    std::string GetAppVersion() const { return Text(Constants::MetadataField::AppVersion); }

    DateTime GetLastModifiedDateTime() const;
    DateTime GetCreatedOnDateTime() const;
    int GetDataFormatInt() const;
    int DataGeneration() const;

    /// A copy without the managed keys.
    MetadataMap GetUnmanagedMetadata() const;
    void CleanManagedMetadataFields() { metadata = GetUnmanagedMetadata(); }

private:
    std::string Text(const char* key) const;
};

}  // namespace Zevrin::CloudStorage

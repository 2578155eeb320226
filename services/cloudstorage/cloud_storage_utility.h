#pragma once

#include <string>
#include <string_view>

#include "services/cloudstorage/metadata.h"

namespace Zevrin::CloudStorage::inline Utilities {

namespace CloudStorageUtility {

/// In ISO 8601, with seven digits of a second.
std::string SerializeDateTime(DateTime time);
/// Throws FormatError.
DateTime DeserializeDateTime(std::string_view text);

/// The back end's limits. They throw CloudStorageBackendException with 414 and 413.
void AssertUriLength(const std::string& resourcePath);
void AssertRequestBodySize(std::string_view body);

/// Throws InvalidOperationError: a store would give such a key back in lower case.
void AssertLowerCaseKey(const std::string& key);
bool HasControlCharacters(std::string_view text);

}  // namespace CloudStorageUtility

namespace EncodingUtility {

/// A text is its UTF-8 bytes already, but bytes may not be a text: what is malformed becomes
/// U+FFFD.
std::string GetString(std::string_view bytes);

}  // namespace EncodingUtility

namespace MD5Utility {

std::string CalculateHexEncodedMD5Hash(std::string_view bytes);
std::string CalculateBase64EncodedMD5(std::string_view bytes);

}  // namespace MD5Utility

}  // namespace Zevrin::CloudStorage::inline Utilities

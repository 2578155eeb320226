#pragma once

#include <string_view>

#include "services/cloudstorage/models.h"

/// Read the JSON answers of our storage services. The case of a member's name does not count. A
/// member that is missing, or a key that repeats in lower case, is a FormatError.
namespace Zevrin::CloudStorage::inline Utilities {

ReadResult ParseReadResult(std::string_view answer);
UpdateResult ParseUpdateResult(std::string_view answer);
/// Names come in lower case, but the keys of their metadata as they were sent.
MetadataListResult ParseListResult(std::string_view answer);
/// One flat object. Here the later of two keys wins.
MetadataResult ParseMetadataResult(std::string_view answer);
/// A grant on anything but an http or https URI is a FormatError too.
SasResult ParseSasResult(std::string_view answer);

}  // namespace Zevrin::CloudStorage::inline Utilities

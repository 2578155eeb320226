#pragma once

#include <string>

#include "game/foundation/language.h"
#include "game/save/profile_fwd.h"
#include "platform/storage/json_fwd.h"

namespace Tumo::SaveManagment::v3 {

/// The summary of a profile. Two are equal when their file ids are.
class ProfileInfo final {
public:
    ProfileInfo() = default;
    /// With a new file id.
    ProfileInfo(std::string name, int birthYear, Language language);
    ProfileInfo(std::string fileId, std::string name, int birthYear, Language language);

    std::string name;
    /// -1 when it is not known.
    int birthYear = 0;
    Language language{};
    /// What a scan of the save folder read beside the summary, and never written: the id that the
    /// save names itself by, which a copy taken to another place keeps (empty where it names none),
    /// and its data format.
    std::string savedFileId;
    int dataFormatInt = 0;

    /// Makes one if there is none yet.
    const std::string& fileId() const;
    void SetFileId(std::string fileId) { fileId_ = std::move(fileId); }

    /// Six letters and digits that no profile on this device has.
    static std::string GenerateFileId();

    bool operator==(const ProfileInfo& other) const { return fileId() == other.fileId(); }
    std::string ToString() const;
    void Describe(JsonFields& f);

private:
    mutable std::string fileId_;
};

}  // namespace Tumo::SaveManagment::v3

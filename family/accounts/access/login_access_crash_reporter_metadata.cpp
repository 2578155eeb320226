#include "family/accounts/access/login_access_crash_reporter_metadata.h"

#include "family/accounts/access/login_access.h"
#include "family/shell/family_manager.h"
#include "platform/device/device.h"
#include "platform/scene/scene_object.h"

void LoginAccessCrashReporterMetadata::OnStart() {
    const auto access = SceneObject::FindAny<ZevrinFamilyManager>()->LoginAccessController;
    AddUserMetadata(access->LastLoggedInUserId());
    access->onCurrentUserChanged().Subscribe(this,
                                             &LoginAccessCrashReporterMetadata::AddUserMetadata);
}

void LoginAccessCrashReporterMetadata::AddUserMetadata(const std::string& userID) {
    Device::SetCrashMetadata("userid", userID);
}

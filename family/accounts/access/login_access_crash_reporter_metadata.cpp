#include "family/accounts/access/login_access_crash_reporter_metadata.h"

#include "family/accounts/access/login_access.h"
#include "family/shell/family_manager.h"
#include "platform/device/device.h"

void LoginAccessCrashReporterMetadata::OnStart() {
    const auto access = ZevrinFamilyManager::Instance->LoginAccessController;
    AddUserMetadata(access->LastLoggedInUserId());
    access->onCurrentUserChanged().Subscribe(this,
                                             &LoginAccessCrashReporterMetadata::AddUserMetadata);
}

void LoginAccessCrashReporterMetadata::AddUserMetadata(const std::string& userID) {
    Device::SetCrashMetadata("userid", userID);
}

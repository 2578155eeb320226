#pragma once

#include <string>

#include "platform/scene/behaviour.h"

/// Has crash reports name the account whose token was last set. It sits beside the family manager.
class LoginAccessCrashReporterMetadata final : public Behaviour {
private:
    void OnStart() override;
    void AddUserMetadata(const std::string& userID);
};

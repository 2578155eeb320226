#pragma once

#include <string>

#include "platform/device/google_sign_in.h"
#include "platform/scene/behaviour.h"

/// Runs the device's Google sign-in when the sign-in page asks for it, and hands the page the
/// outcome.
class GoogleSignInBridge final : public Behaviour {
public:
    void Initilize(std::string webClientId);
    Task<> UserClickedSignInButton();

private:
    void OnCreate() override;

    GoogleSignIn::Configuration configuration_;
};

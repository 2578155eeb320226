#pragma once

#include <functional>
#include <string>

/// Tells a parent why signing in failed.
namespace LoginHelper {

/// Puts the server's own words into the current language, where it knows them.
void DisplayLoginError(const std::string& loginError);
void DisplayGenericError(const std::string& localizedError, std::function<void()> onRetry = {});

}  // namespace LoginHelper

#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Which build this is, and what it was started with.
namespace AppInfoUtility {

std::string GetBundleId();
std::string GetFullVersion();

/// The value of a parameter in the link that started the app, still escaped and up to the next
/// "=", "?" or "&". The name's case does not count.
std::optional<std::string> ExtractLaunchParameter(std::string_view parameterName);
bool IsLaunchParameterPresent(std::string_view parameterName);

}  // namespace AppInfoUtility

#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace LogSplitUtility {

/// Hands the text over in pieces that a device's log does not cut short.
void Log(std::string_view report, const std::function<void(std::string_view)>& sink);

}  // namespace LogSplitUtility

/// How the back-end client logs what failed. Never what was sent, which holds secrets.
namespace RequestLog {

void Refusal(std::string_view context, std::string_view url, std::string_view message, int status,
             const std::string& answer);
/// A call's failure, as an exception, and as a refusal too if that is what it is.
void Failure(const std::string& context, const std::exception_ptr& error);

}  // namespace RequestLog

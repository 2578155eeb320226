#pragma once

#include <filesystem>
#include <string>

#include "platform/device/device_facts.h"

/// What Device needs of an operating system. A port implements it in a folder beside this file.
namespace detail::System {

/// All but the graphics and the locale.
DeviceFacts ReadFacts();
std::string ReadLocale();

/// Where all apps keep theirs.
std::filesystem::path DataHome();
std::filesystem::path ConfigHome();

bool OpenUrl(const std::string& url);
bool IsAppInstalled(const std::string& identifier);
void SetKeepsAwake(bool awake);
void MoveToBackground();
/// A window that waits to be closed. Without a display it gives up at once.
void ShowStartFailure(const std::string& title, const std::string& message);

}  // namespace detail::System

/*
 * Answers questions about the device and carries out a few desktop requests by way of environment
 * variables, small files under /etc, /proc and /sys, libc calls and SDL. The helpers at the top
 * turn a source that is missing into an empty string or a fallback, so ReadFacts can fill its
 * fields without error paths. No answer is kept here: each call reads its sources again. OpenUrl
 * starts another process and tells whether it started, not what became of the link.
 */
#include "platform/device/system.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <thread>

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/files.h"
#include "platform/text/strings.h"

namespace detail::System {
namespace {

namespace fs = std::filesystem;

// A variable that is set but empty counts as unset. The result is a copy, so a later change to the
// environment does not reach it.
std::string Variable(const char* name, const char* fallback = "") {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

/// What follows a key on the first line that starts with it, in one of the system's files.
std::string Lookup(const char* file, std::string_view key = "") {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        // Trimming takes off what stands around the value: `PRETTY_NAME="Debian"` gives Debian,
        // and "model name", a tab and ": X" give X. With the default empty key every line matches,
        // so the first line of the file is the answer.
        if (line.starts_with(key)) return Strings::Trim(line.substr(key.size()), U" \t:\"");
    }
    return {};
}

// Both arguments are evaluated before the call, so a fallback that reads a file is read even when
// it is not needed.
std::string Or(std::string text, std::string fallback) {
    return text.empty() ? fallback : text;
}

// A relative path in the variable is passed over, as is an unset one. The home folder then comes
// from HOME, else from the user database, else it is the working directory.
fs::path XdgFolder(const char* variable, const char* belowHome) {
    if (fs::path folder = Variable(variable); folder.is_absolute()) return folder;
    const passwd* user = getpwuid(getuid());
    return fs::path(Variable("HOME", user ? user->pw_dir : ".")) / belowHome;
}

std::string TimeZone() {
    std::error_code ignored;
    // If the link cannot be read, the error code keeps this from throwing and the path is empty,
    // which ends in "UTC" below.
    const std::string zone = Or(Variable("TZ"), fs::read_symlink("/etc/localtime", ignored));
    // Both sources shrink to the same form: "/usr/share/zoneinfo/Europe/Oslo" and ":Europe/Oslo"
    // become "Europe/Oslo".
    return Or(Strings::TrimStart(Strings::Split(zone, "zoneinfo/").back(), U":"), "UTC");
}

std::string TimeZoneAbbreviation() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return localtime_r(&now, &local) ? local.tm_zone : "";
}

}  // namespace

DeviceFacts ReadFacts() {
    // Zeroed first, so the fields read as empty strings should uname fail.
    utsname system{};
    uname(&system);
    return {
        .platform = "Linux",
        .operatingSystem = Strings::Trim(Strings::Join(
            {system.sysname, system.release, Lookup("/etc/os-release", "PRETTY_NAME=")}, " ")),
        .systemBuildId = system.release,
        .model = Or(Lookup("/sys/devices/virtual/dmi/id/product_name"), "PC"),
        .name = system.nodename,
        .processor = Or(Lookup("/proc/cpuinfo", "model name"), system.machine),
        .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
        .timeZone = TimeZone(),
        .timeZoneAbbreviation = TimeZoneAbbreviation(),
    };
}

std::string ReadLocale() {
    // "fr_CA.UTF-8" becomes "fr-CA". LANGUAGE, a list, is where desktops put the user's choice.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // Cutting at the colon takes the first entry of a list, and cutting at the dot or @ drops
        // the encoding or the modifier: "fr_CA:en" gives "fr_CA".
        const std::string name = Strings::SplitAtAny(Variable(variable), U":.@").front();
        // "C" ends the search instead of passing it on: with LC_ALL=C and no LANGUAGE, LANG=fr_FR
        // is not looked at and the result is empty.
        if (name == "C" || name == "POSIX") break;
        if (!name.empty()) return Strings::Replace(name, "_", "-");
    }
    return {};
}

fs::path DataHome() {
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

fs::path ConfigHome() {
    return XdgFolder("XDG_CONFIG_HOME", ".config");
}

bool OpenUrl(const std::string& url) {
    // It starts with a scheme, so it cannot pass for an option.
    std::string program = "xdg-open";
    // A copy, since the argument array wants char pointers that may be written through.
    std::string argument = url;
    char* arguments[] = {program.data(), argument.data(), nullptr};

    // The browser may outlive us, and must not hold on to our files and sockets.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Closes all descriptors from 3 upwards in the child. Standard output and error stay shared
    // with it.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    // The p variant looks the program up in PATH. It returns an error number rather than setting
    // errno, so 0 means success.
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure) return false;
    // Someone has to wait for the child, or it stays a zombie once it ends. A thread of its own
    // does so without holding up the caller, and takes the pid by value because this function
    // returns first.
    std::thread([child] { TEMP_FAILURE_RETRY(waitpid(child, nullptr, 0)); }).detach();
    return true;
}

bool IsAppInstalled(const std::string& identifier) {
    // An empty part would make a path relative to the working directory, so those are dropped.
    auto folders = Strings::Split(Variable("XDG_DATA_DIRS", "/usr/local/share:/usr/share"), ":",
                                  Strings::EmptyParts::Drop);
    folders.push_back(DataHome());
    return std::ranges::any_of(folders, [&](const fs::path& folder) {
        return Files::Exists(folder / "applications" / (identifier + ".desktop"));
    });
}

void SetKeepsAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void MoveToBackground() {
    // The current window belongs to the calling thread's GL context. On a thread without one
    // nothing happens.
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) SDL_MinimizeWindow(window);
}

// The box has no parent window, so this works before the app has made one.
void ShowStartFailure(const std::string& title, const std::string& message) {
    const int failed =
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
    // The terminal then is all that tells of it, and of why there was no window.
    if (failed) fmt::print(stderr, "tumo: No window could say so: {}\n", SDL_GetError());
}

}  // namespace detail::System

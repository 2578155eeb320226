/*
 * Runs the program from its arguments to its exit status. It prints the help or the version, or
 * else plays, which lasts until the runtime's loop returns. Exceptions from any of these end in
 * main, which writes one line to stderr and picks the status: 2 for bad arguments or settings, 1
 * for other failures.
 */
#include <cstdio>

#include <fmt/format.h>

#include "app/app.h"
#include "app/command_line.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/device/single_instance.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"

namespace {

constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

void Play(const CommandLine& commandLine) {
    Object terminal;
    Log::onMessage.Subscribe(&terminal, [](const LogEntry& entry) {
        if (entry.kind != LogKind::Log) fmt::print(stderr, "{}\n", entry.text);
    });

    // Claimed before App is made, so a second start ends without reading the settings or creating
    // a runtime. With a link it ends silently; without one it says why nothing opened.
    const auto instance =
        SingleInstance::Claim(commandLine.runtime.dataDir, commandLine.runtime.launchUrl);
    if (!instance) {
        if (commandLine.runtime.launchUrl.empty()) fmt::print(stderr, "tumo: already running\n");
        return;
    }
    App app(commandLine);
    // Not awaited, since Run below has yet to start. It comes after App, so the runtime already
    // exists when listening begins.
    instance->Listen().Forget();
    app.Launch();
    app.runtime().Run();
}

}  // namespace

int main(int argc, char** argv) {
    // Declared outside the try so that the handler for FileError can read it.
    bool headless = false;
    try {
        const CommandLine commandLine = CommandLine::Parse({argv + 1, argv + argc});
        headless = commandLine.runtime.headless;
        if (commandLine.help) {
            fmt::print("Usage: tumo [OPTIONS] [LINK]\nA reading game for young children.\n\n{}",
                       CommandLine::optionsHelp);
        } else if (commandLine.version) {
            fmt::print("Tumo {}\n", Device::app().version);
        } else {
            Play(commandLine);
        }
        // Also the status when another instance kept Play from starting.
        return 0;
    } catch (const FileError& error) {
        // Started from a menu, nobody sees the terminal: a disk that is full or read-only would
        // look like a game that never opens.
        fmt::print(stderr, "tumo: {}\n", error.OneLine());
        Device::TellStartFailure(
            headless, "Tumo cannot start",
            fmt::format("It cannot keep the children's progress on this disk.\n\n{}\n\nFree up "
                        "some space, or make the folder writable, and start it again.",
                        error.OneLine()));
        return exitFailure;
    } catch (const ArgumentError& error) {
        // It may quote a file or an option: one line, and nothing for the terminal to obey.
        fmt::print(stderr, "tumo: {}\n", Strings::Printable(error.what()));
        // A bad settings file ends here too, without a dialog, because Settings::Read turns its
        // file and format errors into ArgumentError.
        return exitUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tumo: {}\n", Strings::Printable(error.what()));
        return exitFailure;
    }
}

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"

/// What the program was asked to do.
struct CommandLine {
    /// Throws ArgumentError, with one line for the user, at the first thing that is wrong.
    static CommandLine Parse(const std::vector<std::string>& arguments);

    /// The options, as --help lists them.
    static const char* const optionsHelp;

    RuntimeOptions runtime;
    /// Empty: the usual place.
    std::filesystem::path configFile;
    bool help = false;
    bool version = false;
};

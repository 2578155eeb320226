/*
 * Turns the argument list into a CommandLine in one pass from left to right, where each option
 * either sets a flag or takes the argument after it. The first argument that does not fit ends the
 * pass with an ArgumentError, so a caller never gets a half-read result.
 */
#include "app/command_line.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/core/error.h"
#include "platform/text/strings.h"

// A new option needs a line here and a branch in Parse; nothing ties the two together.
const char* const CommandLine::optionsHelp =
    "  --data-dir DIR  keep progress and preferences in DIR\n"
    "  --config FILE   read the settings from FILE\n"
    "  --size WxH      the window's size, such as 1280x720\n"
    "  --fullscreen    fill the screen\n"
    "  --version       print the version\n"
    "  --help          print this\n";

namespace {

constexpr int smallestSide = 200;
constexpr int largestSide = 8192;

// Gives 0 for whatever cannot be used, which is free to mean that because it lies below
// smallestSide. "720p" fails because from_chars stops at the p, short of the end. Empty text and a
// number too big for an int leave side at 0.
int ParseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    const bool whole = std::from_chars(text.data(), end, side).ptr == end;
    return whole && side >= smallestSide && side <= largestSide ? side : 0;
}

glm::ivec2 ParseSize(std::string_view text) {
    // Splits at the first x, so "1280x720x2" leaves "720x2" as the second side, which ParseSide
    // refuses.
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const glm::ivec2 size(ParseSide(text.substr(0, cross)), ParseSide(text.substr(cross + 1)));
        if (size.x > 0 && size.y > 0) return size;
    }
    throw ArgumentError(fmt::format("--size takes WxH, each from {} to {}, not \"{}\"",
                                    smallestSide, largestSide,
                                    Strings::Printable(text, Strings::longestQuote)));
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& argument = *next++;
        const auto value = [&] {
            if (next == arguments.end() || next->empty())
                throw ArgumentError(argument + " needs a value");
            // Steps past the value too, so the loop does not read it again as an option. An empty
            // value was refused above, since an empty configFile means the usual place.
            return *next++;
        };

        if (argument == "--help") {
            // Only noted: the pass goes on, and "--help --bogus" still throws.
            line.help = true;
        } else if (argument == "--version") {
            line.version = true;
        } else if (argument == "--data-dir") {
            line.runtime.dataDir = value();
        } else if (argument == "--config") {
            line.configFile = value();
        } else if (argument == "--size") {
            line.runtime.size = ParseSize(value());
        } else if (argument == "--fullscreen") {
            line.runtime.fullscreen = true;
        } else if (argument.starts_with('-')) {
            throw ArgumentError(fmt::format("unknown option \"{}\" (try --help)",
                                            Strings::Printable(argument, Strings::longestQuote)));
        } else if (argument.find(':') == std::string::npos || !line.runtime.launchUrl.empty()) {
            // A link is known by its colon. A plain word ends here, and so does a second link.
            throw ArgumentError("expected options and at most one link (try --help)");
        } else {
            line.runtime.launchUrl = argument;
        }
    }
    return line;
}

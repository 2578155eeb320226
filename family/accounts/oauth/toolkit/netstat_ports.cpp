/*
 * Turns the text of `netstat -a -n -o` into Port records. The two port queries go through
 * RunNetstat, which runs the command and hands its output and the line filters to the parser.
 * RunCommand throws on this system, so those queries end in an Error, while ParseNetstatOutput and
 * LookupProcess do not depend on it.
 */
#include "family/accounts/oauth/toolkit/netstat_ports.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"

namespace ORVO::Backend::OAuth::Utils {

namespace {

std::vector<Port> RunNetstat(const std::vector<std::string>& filters) try {
    return OSUtils::ParseNetstatOutput(OSUtils::RunCommand("netstat.exe -a -n -o"), filters);
} catch (const Error&) {
    Log::Exception();
    throw Error("Failed running Netstat.exe " + Errors::Describe(std::current_exception()));
}

}  // namespace

std::string Port::name() const {
    return fmt::format("{} ({} port {})", process_name, protocol, port_number);
}

std::vector<Port> OSUtils::GetNetStatPorts() {
    return RunNetstat({});
}

std::vector<Port> OSUtils::GetListeningNetStatPortsForProcess(int pid) {
    return RunNetstat({std::to_string(pid), "LISTENING"});
}

std::string OSUtils::RunCommand(const std::string& command) {
    throw Error("Failed running command " + command + ": this system has no CMD.exe");
}

std::vector<Port> OSUtils::ParseNetstatOutput(std::string_view output,
                                              const std::vector<std::string>& filters) {
    std::vector<Port> ports;
    for (const std::string& line : Strings::Lines(output)) {
        const auto isInLine = [&](const std::string& part) {
            return Strings::Contains(line, part);
        };
        if (!std::ranges::all_of(filters, isInLine)) continue;
        // Protocol, local address, remote address, the state if it is TCP, and the process.
        const auto columns = Strings::SplitAtAny(line, U" \t", Strings::EmptyParts::Drop);
        // "TCP [::]:135 [::]:0 LISTENING 1044" has five columns and gives port 135, "TCPv6" and
        // pid 1044. A UDP line has no state and so four columns; the heading lines fit neither
        // case.
        const bool isTcp = columns.size() == 5 && columns[0] == "TCP";
        if (!isTcp && !(columns.size() == 4 && columns[0] == "UDP")) continue;
        const std::string& address = columns[1];
        // The last colon is the one before the port, as "[::]:135" has others. Without a colon
        // `rfind` gives npos, and adding 1 wraps to 0, so the whole address is tried as a number.
        const auto number = Strings::ParseInt(address.substr(address.rfind(':') + 1));
        const auto pid = Strings::ParseInt(columns.back());
        if (!number || !pid) continue;
        ports.push_back({.port_number = *number,
                         .process_name = LookupProcess(*pid),
                         .protocol = columns[0] + (address.starts_with('[') ? "v6" : "v4"),
                         .state = isTcp ? columns[3] : "",
                         .pid = *pid});
    }
    return ports;
}

std::string OSUtils::LookupProcess(int pid) try {
    // The kernel ends the name with a newline, hence the trim. A process that is gone has no such
    // file, which leads to "-".
    return Strings::Trim(Files::ReadText(fmt::format("/proc/{}/comm", pid)));
} catch (const FileError&) {
    return "-";
}

}  // namespace ORVO::Backend::OAuth::Utils

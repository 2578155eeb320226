#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ORVO::Backend::OAuth::Utils {

/// A socket, as Windows' netstat lists it.
struct Port {
    int port_number = 0;
    std::string process_name;
    /// Like "TCPv4".
    std::string protocol;
    /// Empty for UDP.
    std::string state;
    int pid = 0;

    std::string name() const;
};

namespace OSUtils {

/// These three need Windows, and throw on this system.
std::vector<Port> GetNetStatPorts();
std::vector<Port> GetListeningNetStatPortsForProcess(int pid);
std::string RunCommand(const std::string& command);

/// Takes the lines that contain every filter, and passes over any that is malformed.
std::vector<Port> ParseNetstatOutput(std::string_view output,
                                     const std::vector<std::string>& filters = {});
/// The name of a running process, or "-".
std::string LookupProcess(int pid);

}  // namespace OSUtils

}  // namespace ORVO::Backend::OAuth::Utils

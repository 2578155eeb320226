#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

#include "tests/harness/temporary_folder.h"

/// A server from package.json, run by Node.js in a temporary folder for as long as this lives.
///
/// The peer picks a free port itself and prints its address, "http://127.0.0.1:PORT", once it is
/// serving. To add one, list it in package.json and renew the lock file. A launcher script of our
/// own finds the packages with `require`.
class PeerProcess final {
public:
    struct Options {
        /// Absolute, or within the folder of installed packages.
        std::filesystem::path script;
        std::vector<std::string> arguments;
        /// As "NAME=value".
        std::vector<std::string> environment;
    };

    /// Throws, with what the peer has printed, if it does not come up.
    explicit PeerProcess(const Options& options);
    PeerProcess(const PeerProcess&) = delete;
    ~PeerProcess() { Stop(); }

    const std::string& url() const { return url_; }
    std::string output() const;

private:
    void Spawn(const Options& options);
    void Stop();

    TemporaryFolder folder_;
    pid_t process_ = 0;
    std::string url_;
};

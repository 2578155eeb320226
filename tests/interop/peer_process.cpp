/*
 * Starts a Node.js server as a child process, waits for its address to appear in its output, and
 * kills it at the end. The child writes to a file in the temporary folder, which the constructor
 * polls. process_ is the child's id until it has been waited for and 0 from then on, so Stop does
 * not signal an id that the system may have given away again.
 */
#include "tests/interop/peer_process.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <regex>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/error.h"

namespace {

using namespace std::chrono_literals;

constexpr auto startLimit = 120s;
constexpr const char* outputName = "output.txt";

}  // namespace

PeerProcess::PeerProcess(const Options& options) {
    Spawn(options);
    // The port is whole once something follows it.
    const std::regex address(R"((http://127\.0\.0\.1:[1-9]\d*)\D)");
    const auto deadline = std::chrono::steady_clock::now() + startLimit;
    while (process_ && std::chrono::steady_clock::now() < deadline) {
        const std::string text = output();
        // Text cut off at ":54" does not match yet; ":54321" and a line break does, and the group
        // leaves the break out.
        if (std::smatch match; std::regex_search(text, match, address)) {
            url_ = match[1];
            return;
        }
        if (waitpid(process_, nullptr, WNOHANG) == process_) process_ = 0;
        std::this_thread::sleep_for(20ms);
    }
    // The destructor does not run when the constructor throws, so the child has to be ended here.
    Stop();
    throw Error(options.script.string() + " did not come up:\n" + output());
}

void PeerProcess::Spawn(const Options& options) {
    const auto packages = std::filesystem::path(TUMO_PEERS) / "node_modules";
    if (!std::filesystem::exists(packages))
        throw Error("The peers are not installed: run tools/setup-peers");

    std::vector<std::string> command{"env", "NODE_PATH=" + packages.string()};
    // env takes NAME=value words only up to the first word without "=", so these must stand before
    // "node".
    command.insert(command.end(), options.environment.begin(), options.environment.end());
    command.insert(command.end(), {"node", packages / options.script});
    command.insert(command.end(), options.arguments.begin(), options.arguments.end());
    std::vector<char*> words;
    // These pointers lead into the strings of command, which must not change before execv.
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0) throw Error("A peer's process cannot be made");
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that crashes leaves no server behind.
        if (chdir(folder_.path().c_str()) != 0) _exit(1);
        const int file = open(outputName, O_WRONLY | O_CREAT, 0600);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        execv("/usr/bin/env", words.data());
        _exit(1);
    }
    process_ = child;
}

void PeerProcess::Stop() {
    if (!process_) return;
    kill(process_, SIGKILL);
    waitpid(std::exchange(process_, 0), nullptr, 0);
}

std::string PeerProcess::output() const {
    std::ifstream stream(folder_.path() / outputName);
    // Before the child has made the file, the stream fails to open and this gives an empty string.
    return {std::istreambuf_iterator<char>(stream), {}};
}

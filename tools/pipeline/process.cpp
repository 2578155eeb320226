/*
 * Starts a program, waits for it and returns its output. Its three standard streams are files in
 * memory: the input is written in full beforehand, and the others are read once the program has
 * ended.
 */
#include "tools/pipeline/process.h"

#include <cstring>
#include <stdexcept>

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Pipeline {
namespace {

/// A file in memory, which unlike a pipe never fills up and blocks.
class Channel {
public:
    explicit Channel(std::string_view bytes = {}) : descriptor(memfd_create("", MFD_CLOEXEC)) {
        // Writing at offset 0 leaves the file position at the start, where the program begins to
        // read. This also catches a failed memfd_create, since pwrite on -1 gives -1 even for no
        // bytes.
        if (pwrite(descriptor, bytes.data(), bytes.size(), 0) != std::ssize(bytes)) {
            throw std::runtime_error("There is no room for a program's input");
        }
    }
    Channel(const Channel&) = delete;
    ~Channel() { close(descriptor); }

    const int descriptor;

    // Moves the position that the program shares, so call it only after the program has ended.
    std::string Read() const {
        std::string bytes(lseek(descriptor, 0, SEEK_END), '\0');
        if (pread(descriptor, bytes.data(), bytes.size(), 0) != std::ssize(bytes)) {
            throw std::runtime_error("A program's output cannot be read");
        }
        return bytes;
    }
};

}  // namespace

std::string Run(const std::vector<std::string>& command, std::string_view input) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    const Channel in(input), out, complaints;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.descriptor, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.descriptor, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, complaints.descriptor, STDERR_FILENO);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error) throw std::runtime_error(command[0] + " cannot be run: " + std::strerror(error));

    int status = -1;
    // A signal may interrupt the wait, which is then taken up again.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Zero means a normal exit with code 0; any other code or a deadly signal goes on to the
    // error.
    if (status == 0) return out.Read();

    std::string text = complaints.Read();
    // Some programs complain on their standard output instead.
    if (text.empty()) text = out.Read();
    text.erase(text.find_last_not_of('\n') + 1);
    throw std::runtime_error(command[0] + " failed: " + text);
}

}  // namespace Pipeline

/*
 * Starts a program with posix_spawn and a pipe, and sees to it that its process is waited for once
 * and the pipe is closed.
 */
#include "tests/harness/sibling_program.h"

#include <csignal>
#include <filesystem>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/error.h"

extern char** environ;

SiblingProgram::SiblingProgram(const std::string& name, std::vector<std::string> arguments,
                               int stream) {
    // The link leads to the running program, so /build/a with the name b becomes /build/b.
    std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
    std::vector<char*> words{path.data()};
    for (std::string& argument : arguments) words.push_back(argument.data());
    // The list must end in a null pointer. The others point into strings that live until the
    // constructor returns.
    words.push_back(nullptr);

    int ends[2];
    // The child inherits neither end by accident; the copy that adddup2 makes on the stream does
    // stay open in it.
    if (pipe2(ends, O_CLOEXEC) != 0) throw Error("Cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const int spawned =
        posix_spawn(&process_, path.c_str(), &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the writing end, a reader would never see the end of the output.
    close(ends[1]);
    output_ = ends[0];
    if (spawned != 0) {
        // The destructor does not run after a throwing constructor.
        close(output_);
        throw Error("Cannot start " + path);
    }
}

SiblingProgram::~SiblingProgram() {
    if (!ended_) {
        Kill();
        Wait();
    }
    close(output_);
}

void SiblingProgram::Kill() const {
    // Once waited for, the number may belong to another process.
    if (!ended_) kill(process_, SIGKILL);
}

int SiblingProgram::Wait() {
    if (ended_) return exitCode_;
    int status = 0;
    waitpid(process_, &status, 0);
    ended_ = true;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exitCode_;
}

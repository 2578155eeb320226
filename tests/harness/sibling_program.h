#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

/// Another program of the build, from the folder of this one, started with nothing on its standard
/// input and one of its output streams coming to this process through a pipe.
class SiblingProgram {
public:
    /// STREAM is STDOUT_FILENO or STDERR_FILENO. Throws if it cannot be started.
    SiblingProgram(const std::string& name, std::vector<std::string> arguments, int stream);
    /// Stops a program that is still running, and waits for it.
    ~SiblingProgram();
    SiblingProgram(const SiblingProgram&) = delete;
    SiblingProgram& operator=(const SiblingProgram&) = delete;

    /// The reading end of the stream; it is closed with this.
    int output() const { return output_; }
    /// Stops it at once.
    void Kill() const;
    /// Waits for its end, once: the exit code, or -1 if a signal ended it.
    int Wait();

private:
    pid_t process_ = 0;
    int output_ = -1;
    bool ended_ = false;
    int exitCode_ = -1;
};

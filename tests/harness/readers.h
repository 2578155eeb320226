#pragma once

#include <span>
#include <string>
#include <vector>

class Harness;

/// Something that takes bytes from outside the program. Whatever they are, it uses them or refuses
/// them with a message: it never crashes, hangs or lets a library's exception out.
struct InputReader {
    const char* name;
    /// Sound inputs, to be spoiled. Like `Read`, it needs the app running.
    std::vector<std::string> (*samples)(Harness&);
    void (*read)(Harness&, const std::string& bytes);
    /// It starts the app anew for each input, which is slow.
    bool restartsApp = false;

    /// False if the input was refused. Throws if that was not done properly.
    bool Read(Harness& harness, const std::string& bytes) const;
};

/// For the endurance tests and for tumo-fuzz.
std::span<const InputReader> InputReaders();

#pragma once

#include <array>
#include <string>

/// The calls that led to a point in the program. Cheap to take; naming them is best effort.
class CallStack {
public:
    static CallStack Here();

    /// A call a line, the innermost first.
    std::string ToString() const;

private:
    std::array<void*, 24> calls_{};
    int count_ = 0;
};

/// A symbol or type name as it is written in code; the name itself if it is not a mangled one.
std::string Demangle(const char* name);

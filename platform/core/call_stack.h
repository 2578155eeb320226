#pragma once

#include <array>
#include <string>

class SymbolTable;

/// The calls that led to a point in the program. Cheap to take; naming them is best effort.
class CallStack {
public:
    static CallStack Here();

    /// A call a line, the innermost first: its function's name, shortened, and its offset in its
    /// file. Calls into the standard library are left out, and one that has no name is "?".
    std::string ToString() const;
    /// The same, with our program's own calls named from this table of its functions. Those in
    /// libraries are named from what the libraries export.
    std::string ToString(const SymbolTable& program) const;

private:
    std::array<void*, 24> calls_{};
    int count_ = 0;
};

/// A symbol or type name as it is written in code; the name itself if it is not a mangled one.
std::string Demangle(const char* name);

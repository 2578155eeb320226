#pragma once

#include <string>

/// A word in two halves.
struct BubbleWord {
    /// Stands in for a word that has not come up yet.
    static constexpr const char* placeholder = " - ";

    /// From "left-right", after a "*" if the halves join either way. Throws FormatError if there
    /// is no hyphen.
    explicit BubbleWord(std::string code = placeholder);

    std::string coded;
    std::string left, right;
    std::string word;
    bool mergeBothWays = false;
};

/*
 * Builds the lists of years, months and days as text, from one helper that counts through a range.
 */
#pragma once

#include <string>
#include <vector>

/// The choices of the date pickers, in plain digits.
class Dates {
public:
    static std::vector<std::string> Year() { return Numbers(2017, 2025); }
    static std::vector<std::string> Month() { return Numbers(1, 12); }
    static std::vector<std::string> Day() { return Numbers(1, 31); }

private:
    // Both ends are included: 1 and 12 give twelve entries. If first is above last, the list is
    // empty.
    static std::vector<std::string> Numbers(int first, int last) {
        std::vector<std::string> numbers;
        for (int number = first; number <= last; number++)
            numbers.push_back(std::to_string(number));
        return numbers;
    }
};

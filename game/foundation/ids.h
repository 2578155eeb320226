#pragma once

#include <string>

/// Short ids for profile files and reading tests. They do not follow a level's seed.
class RandomIdGenerator {
public:
    /// Of digits and letters in both cases.
    static std::string GetBase62(int length);
};

/// Ids that nobody can guess.
class IdGenerator {
public:
    static std::string Id(int length = 30);
};

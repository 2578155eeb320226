#pragma once

#include <string>

/// A letter or word that has been eaten.
struct WordObject {
    std::string word;
    /// The scale that it had in the world.
    float size = 1;
    bool showText = true;
};

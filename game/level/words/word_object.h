#pragma once

#include <string>

/// A letter or word that has been eaten.
struct WordObject {
    std::string word;
    float size = 0;
    bool showText = false;
};

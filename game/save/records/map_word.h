#pragma once

#include <string>

#include "platform/storage/json_fwd.h"

/// A word that has been found, and lies on the map until it is put in the book.
struct MapWord {
    int wordButtonNodeIndex = 0;
    std::string bookWordGUID;
    bool isPostBookWord = false;

    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);
};

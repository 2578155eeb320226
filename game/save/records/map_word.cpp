/*
 * Ties a found word's three stored members to their JSON keys.
 */
#include "game/save/records/map_word.h"

#include "platform/storage/json.h"

void MapWord::Describe(JsonFields& f) {
    f("wordButtonNodeIndex", wordButtonNodeIndex);
    f("bookWordGUID", bookWordGUID);
    f("isPostBookWord", isPostBookWord);
}

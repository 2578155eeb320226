/*
 * Ties a sounding-out record to its JSON keys, which must keep the data's spelling, "phonems"
 * included.
 */
#include "game/content/words/phonetics.h"

#include "platform/storage/json.h"

void PhoneticDictonaryEntry::Describe(JsonFields& f) {
    f("word", word);
    f("spelling", spelling);
    f("phonems", phonems);
}

/*
 * Splits a coded word at its first hyphen: "* ba-by" gives "ba", "by" and "baby" and merges both
 * ways, while "a-b-c" keeps "b-c" as its right half.
 */
#include "game/obstacles/bubbles/bubble_word.h"

#include "platform/core/error.h"
#include "platform/text/strings.h"

BubbleWord::BubbleWord(std::string code)
    : coded(std::move(code)), mergeBothWays(coded.starts_with('*')) {
    // Nothing is trimmed without a star, so the placeholder's halves stay single spaces, which
    // BubbleSpawner tests for.
    const std::string halves = mergeBothWays ? std::string(Strings::Trim(coded.substr(1))) : coded;
    const std::size_t hyphen = halves.find('-');
    if (hyphen == std::string::npos) throw FormatError("A bubble word has no halves: " + coded);
    left = halves.substr(0, hyphen);
    right = halves.substr(hyphen + 1);
    word = left + right;
}

/*
 * Checks and adjusts the white space in front of the marks listed in MarkSpacing::marks. The
 * constructor collects the marks that a language sets apart, and Check and Respaced both consult
 * that set through IsSpaced. Text is decoded to code points first, since the non-breaking space
 * takes more than one byte in UTF-8.
 */
#include "tools/languages/mark_spacing.h"

#include "platform/text/unicode.h"

namespace Languages {
namespace {

bool IsMark(char32_t character) {
    return MarkSpacing::marks.find(character) != std::u32string_view::npos;
}

}  // namespace

MarkSpacing::MarkSpacing(const Text& setting) {
    for (const Text& mark : setting.Split()) {
        const std::u32string character = Unicode::Decode(mark.value);
        if (character.size() != 1 || !IsMark(character[0]))
            mark.Refuse(Quoted(mark.value) + " is not one of ! ? : ;");
        spaced_ += character;
    }
}

void MarkSpacing::Check(const Text& text) const {
    const std::u32string characters = Unicode::Decode(text.value);
    // Starts at the second character, as a mark that opens the text has nothing before it.
    for (std::size_t at = 1; at < characters.size(); ++at) {
        const char32_t mark = characters[at], before = characters[at - 1];
        if (!IsMark(mark) || !Unicode::IsWhiteSpace(before)) continue;
        const std::string quoted = Quoted(Unicode::Encode(mark));
        if (!IsSpaced(mark)) text.Refuse("this language puts no space before " + quoted);
        if (before != noBreak)
            text.Refuse("the space before " + quoted +
                        " must be a non-breaking one (U+00A0), or the mark can begin a line");
    }
}

std::string MarkSpacing::Respaced(std::string_view text) const {
    std::u32string respaced;
    for (const char32_t character : Unicode::Decode(text)) {
        // Changes only the one space directly before the mark. "Hi !" becomes "Hi!" where "!" is
        // not set apart; otherwise its space becomes U+00A0.
        if (IsMark(character) && !respaced.empty() && Unicode::IsWhiteSpace(respaced.back())) {
            if (IsSpaced(character))
                respaced.back() = noBreak;
            else
                respaced.pop_back();
        }
        respaced += character;
    }
    return Unicode::Encode(respaced);
}

}  // namespace Languages

/*
 * Answers for a font's characters by measuring each through Typeface and scaling its advance in
 * ems by the size; text is decoded character by character.
 */
#include "platform/text/font.h"

#include "platform/text/typeface.h"
#include "platform/text/unicode.h"

bool Font::HasGlyph(char32_t character) const {
    return Typeface::Measure(*this, character).exists;
}

float Font::Advance(char32_t character, float size) const {
    return Typeface::Measure(*this, character).advance * size;
}

float Font::Advance(std::string_view text, float size) const {
    float sum = 0;
    while (!text.empty()) sum += Advance(Unicode::TakeFirst(text), size);
    return sum;
}

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "platform/text/typeface.h"

class Texture;

/// The one texture that all text is drawn from. A glyph is put there when it is first asked for.
/// When it is full another takes its place, and what was found before is stale. One that took long
/// to fill holds mostly glyphs that are no longer shown, and the next is of its size; only one that
/// fills soon after it was begun is too small for what is shown, and the next is larger.
class GlyphAtlas final {
public:
    struct Slot {
        Rect area;  ///< In ems from the pen.
        Rect uv;
    };

    static GlyphAtlas& shared();

    GlyphAtlas();

    const std::shared_ptr<Texture>& texture() const { return texture_; }

    /// `rim` widens the glyph by so many ems on every side.
    Slot Find(Font font, char32_t character, float rim);

private:
    using Key = std::tuple<Font::Weight, char32_t, int>;

    void StartOver(int side);
    Slot Place(const Typeface::Field& field);

    std::shared_ptr<Texture> texture_;
    std::map<Key, Slot> slots_;
    /// Kept because making one takes far longer than placing it again.
    std::map<Key, Typeface::Field> fields_;
    glm::ivec2 cursor_{};
    int shelfHeight_ = 0;
    std::int64_t begunInFrame_ = 0;
};

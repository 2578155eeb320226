#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "platform/text/glyph_loader.h"
#include "platform/text/typeface.h"

class Texture;

/// The one texture that all text is drawn from. A glyph is put there when it is first asked for.
/// When it is full another takes its place, and what was found before is stale. One that took long
/// to fill holds mostly glyphs that are no longer shown, and the next is of its size; only one that
/// fills soon after it was begun is too small for what is shown, and the next is larger.
///
/// A glyph is rendered once in a run, whatever atlas it goes to, and FreeType takes milliseconds
/// over each. So a frame in the window never renders one: the glyph is rendered beside the frames,
/// and the frame does without it meanwhile. Only a picture that is looked at on its own, such as a
/// capture, waits for its glyphs.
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
    /// The same for a frame that need not wait for it: a glyph that has yet to be rendered is
    /// asked for, to be rendered beside the frames, and is not there until it has been.
    std::optional<Slot> FindRendered(Font font, char32_t character, float rim);
    /// Asks for the glyph to be rendered beside the frames, if it has yet to be, so that it is
    /// there when it is first drawn.
    void Prepare(Font font, char32_t character, float rim);

    /// How many glyphs have been rendered on the thread that runs the frames, each holding up
    /// what asked for it.
    int renderedInFrames() const { return renderedInFrames_; }
    /// Whether a text of the latest frame did without a glyph that is still being rendered.
    static bool leftGlyphsOut();

private:
    using Key = GlyphLoader::Key;

    static Key KeyOf(Font font, char32_t character, float rim);
    void StartOver(int side);
    Slot Place(const Typeface::Field& field);

    std::shared_ptr<Texture> texture_;
    std::map<Key, Slot> slots_;
    /// Kept because making one takes far longer than placing it again.
    std::map<Key, Typeface::Field> fields_;
    glm::ivec2 cursor_{};
    int shelfHeight_ = 0;
    std::int64_t begunInFrame_ = 0;
    int renderedInFrames_ = 0;
    std::int64_t leftOutInFrame_ = -2;
    /// Last, so that it stops before what it renders for goes.
    GlyphLoader loader_;
};

/*
 * Sets a text in its rectangle, measures it and paints it as quads over the shared glyph atlas.
 * The measuring and caret functions read setting(), which compares the public fields with those it
 * last used and sets the text again if they differ. Drawing goes on from there: picture() paints
 * the placed characters and Draw hands the mesh to the draw list. A painting is tied to its
 * setting, the full style and the atlas's texture, so a new colour paints again without setting
 * the text again.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/draw_list.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/typesetting.h"

// Everything that follows from the text, the style without paint and the rectangle, beside the
// values it was made from. setting() fills the fields by position, so their order matters.
struct TextBlock::Setting {
    std::string text;
    TextStyle style;
    Rect rect;
    std::vector<MarkedCharacter> marked;
    Typesetting type;
    Mesh mesh;
};

struct TextBlock::Painting {
    // Shared, not just pointed to: while this lives no new setting can have the same address, so
    // comparing pointers tells settings apart.
    std::shared_ptr<const Setting> setting;
    TextStyle style;
    Picture picture;
};

namespace {

/// The part of a style that decides where the characters go, so that a fade sets nothing again.
TextStyle WithoutPaint(TextStyle style) {
    style.color = {};
    style.gradient.reset();
    style.outline.reset();
    style.shadow.reset();
    return style;
}

Vec2 RoomFor(const std::vector<MarkedCharacter>& text, const TextStyle& style, float width) {
    if (text.empty()) return {};
    const float size = style.bestFit ? style.bestFit->maxSize : style.size;
    return Typesetting(text, style, size, width).bounds().size();
}

/// Where to find the glyphs. For a text that nobody sees, those still to be rendered are left out.
struct Glyphs {
    bool mayLeaveOut = false;
    bool leftOut = false;

    std::optional<GlyphAtlas::Slot> Find(const PlacedCharacter& character, float rim) {
        GlyphAtlas& atlas = GlyphAtlas::shared();
        if (!mayLeaveOut) return atlas.Find(character.font, character.character, rim);
        const auto slot = atlas.FindRendered(character.font, character.character, rim);
        leftOut |= !slot;
        return slot;
    }
};

/// Whether the glyph was there to add.
bool AddGlyph(Mesh& mesh, Glyphs& glyphs, const PlacedCharacter& character, Color color,
              float rim = 0, Vec2 offset = {}) {
    const std::optional<GlyphAtlas::Slot> slot = glyphs.Find(character, rim);
    if (!slot) return false;
    // The slot's area and the offset are in ems: at size 50 an offset of 0.02 moves the quad by 1
    // unit.
    const Vec2 pen = character.origin + offset * character.size;
    mesh.AddQuad({pen + slot->area.min * character.size, pen + slot->area.max * character.size},
                 slot->uv, color);
    return true;
}

void ShadeLastQuad(Mesh& mesh, const TextStyle::Gradient& gradient) {
    // The letter's quad must be the last one added, so Paint calls this only if AddGlyph
    // succeeded. The corners run from bottom left by top left and top right to bottom right, as in
    // the list below.
    Vertex* vertex = &mesh.vertices[mesh.vertices.size() - 4];
    for (const Color corner :
         {gradient.bottomLeft, gradient.topLeft, gradient.topRight, gradient.bottomRight}) {
        vertex->color = vertex->color * corner;
        ++vertex;
    }
}

/// The rim that the shadows and outlines are drawn with, in ems.
float RimOf(const TextStyle& style) {
    return style.outline ? style.outline->width : 0;
}

/// Shadows, then rims, then letters, so that no rim covers a neighbouring letter.
Mesh Paint(const std::vector<PlacedCharacter>& characters, const TextStyle& style, Glyphs& glyphs) {
    Mesh mesh;
    const auto forEachVisible = [&](const auto& paint) {
        for (const PlacedCharacter& character : characters) {
            // A tag's colour replaces the style's, but the style's alpha still multiplies it: 0.5
            // under 0.5 gives 0.25. A character that comes out invisible is skipped and asks for
            // no glyph.
            const Color color = character.color
                                    ? *character.color * Color::white.WithAlpha(style.color.a)
                                    : style.color;
            if (!character.isBlank() && color.a > 0) paint(character, color);
        }
    };
    const auto faded = [](Color color, Color by) { return color.WithAlpha(color.a * by.a); };
    const float rim = RimOf(style);

    if (style.shadow) {
        forEachVisible([&](const PlacedCharacter& character, Color color) {
            AddGlyph(mesh, glyphs, character, faded(style.shadow->color, color), rim,
                     style.shadow->offset);
        });
    }
    if (style.outline) {
        forEachVisible([&](const PlacedCharacter& character, Color color) {
            AddGlyph(mesh, glyphs, character, faded(style.outline->color, color), rim);
        });
    }
    forEachVisible([&](const PlacedCharacter& character, Color color) {
        if (AddGlyph(mesh, glyphs, character, color) && style.gradient)
            ShadeLastQuad(mesh, *style.gradient);
    });
    return mesh;
}

}  // namespace

const TextBlock::Setting& TextBlock::setting() const {
    const TextStyle plain = WithoutPaint(style);
    if (setting_ && setting_->text == text && setting_->style == plain && setting_->rect == rect) {
        return *setting_;
    }

    std::vector<MarkedCharacter> marked = ReadMarkedText(text, style.richText);
    Typesetting type = Typesetting::InRect(marked, plain, rect);
    Mesh mesh;
    for (const PlacedCharacter& character : type.characters) {
        if (!character.isBlank()) mesh.AddQuad(character.ink, {});
    }
    // The old setting may go here, and with it whatever the accessors returned by reference.
    setting_ = std::make_shared<Setting>(text, plain, rect, std::move(marked), std::move(type),
                                         std::move(mesh));
    return *setting_;
}

const std::vector<PlacedCharacter>& TextBlock::characters() const {
    return setting().type.characters;
}

const Mesh& TextBlock::mesh() const {
    return setting().mesh;
}

Rect TextBlock::inkBounds() const {
    const Typesetting& type = setting().type;
    return type.InkOf(0, type.characters.size()).value_or(Rect::FromCenter(rect.center(), {}));
}

Rect TextBlock::bounds() const {
    return setting().type.bounds();
}

int TextBlock::lineCount() const {
    const Typesetting& type = setting().type;
    // CaretAt takes lines.back() even for an empty text, but such a line is not counted here.
    return type.characters.empty() ? 0 : static_cast<int>(type.lines.size());
}

float TextBlock::fontSize() const {
    return setting().type.fontSize;
}

Vec2 TextBlock::preferredSize() const {
    return RoomFor(setting().marked, style, std::numeric_limits<float>::infinity());
}

float TextBlock::PreferredHeight(float width) const {
    return RoomFor(setting().marked, style, width).y;
}

Rect TextBlock::CaretAt(int index) const {
    const Typesetting& type = setting().type;
    const std::size_t at = std::max(index, 0);
    const bool isEnd = at >= type.characters.size();
    const Typesetting::Line& line =
        isEnd ? type.lines.back() : type.lines[type.characters[at].line];

    // The end of the text lies behind the last character, unless the last line is empty, as after
    // a final line break: then that character is on an earlier line and the caret stays at this
    // origin.
    float x = line.origin.x;
    if (!isEnd) {
        x = type.characters[at].origin.x;
    } else if (line.end > line.begin) {
        x = type.characters.back().origin.x + type.characters.back().advance;
    }
    return {{x, line.bounds().min.y}, {x, line.bounds().max.y}};
}

int TextBlock::CaretNear(Vec2 point) const {
    const Typesetting& type = setting().type;
    const auto line = std::ranges::min_element(type.lines, {}, [&](const Typesetting::Line& it) {
        return std::abs(it.bounds().center().y - point.y);
    });
    // The end of any line but the last is the beginning of the next.
    const std::size_t last = line + 1 == type.lines.end() ? line->end : line->end - 1;
    std::size_t index = line->begin;
    for (; index < last; ++index) {
        const PlacedCharacter& character = type.characters[index];
        // From its middle on, the caret goes behind a character: with origin 10 and advance 8, an
        // x of 13 stops before it and 15 goes on.
        if (point.x < character.origin.x + character.advance / 2) break;
    }
    return static_cast<int>(index);
}

const TextBlock::Picture& TextBlock::picture(bool mayLeaveOut) const {
    // Must come first: it brings setting_ up to date, which the comparison below relies on.
    const std::vector<PlacedCharacter>& placed = characters();
    const GlyphAtlas& atlas = GlyphAtlas::shared();
    // A painting with gaps is not reused, so the next call tries again for the missing glyphs.
    if (painting_ && painting_->setting == setting_ && painting_->style == style &&
        painting_->picture.texture == atlas.texture() && painting_->picture.isWhole) {
        return painting_->picture;
    }

    // If the atlas is replaced meanwhile, the first glyphs are stale and all is painted again.
    constexpr int mostAttempts = 4;
    Picture picture;
    for (int i = 0; i < mostAttempts && picture.texture != atlas.texture(); ++i) {
        Glyphs glyphs{.mayLeaveOut = mayLeaveOut};
        // Noted before Paint, which may make the atlas change its texture. Then the two differ and
        // the loop runs again; after the last attempt it is the next call that notices.
        picture.texture = atlas.texture();
        picture.mesh = Paint(placed, style, glyphs);
        picture.isWhole = !glyphs.leftOut;
    }
    painting_ = std::make_shared<Painting>(setting_, style, std::move(picture));
    // Kept apart, so that a later painting with gaps does not replace it. It may show an earlier
    // text or style.
    if (painting_->picture.isWhole) whole_ = painting_;
    return painting_->picture;
}

void TextBlock::Draw(DrawList& list, const Mat4& toWorld, Color tint) const {
    if (text.empty() || style.color.a * tint.a <= 0) return;
    const Picture* drawn = &picture(list.isHidden() || list.isLive());
    if (!drawn->isWhole) {
        // Its texture coordinates hold only for the texture it was painted with.
        if (!whole_ || whole_->picture.texture != drawn->texture) return;
        drawn = &whole_->picture;
    }
    list.Add(drawn->mesh, toWorld, drawn->texture, tint);
}

void TextBlock::PrepareGlyphs() const {
    GlyphAtlas& atlas = GlyphAtlas::shared();
    const bool hasRim = style.shadow || style.outline;
    for (const PlacedCharacter& character : characters()) {
        if (character.isBlank()) continue;
        // Must ask for the same rims as Paint: shadow and outline share one, the letters have
        // none. For a shadow without an outline the rim is 0, which is the letter's own glyph.
        if (hasRim) atlas.Prepare(character.font, character.character, RimOf(style));
        atlas.Prepare(character.font, character.character, 0);
    }
}

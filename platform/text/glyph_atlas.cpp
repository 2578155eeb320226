/*
 * Packs glyph fields into one texture, in shelves filled from left to right, and remembers each
 * glyph's slot. A lookup tries the slots, then the kept fields, then the loader, and last renders
 * on the spot. Starting over drops the slots but not the fields, so a glyph enters the next
 * texture without being rendered again.
 */
#include "platform/text/glyph_atlas.h"

#include <algorithm>

#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/render/texture.h"

namespace {

constexpr int firstSide = 1024;
constexpr int largestSide = 4096;
/// Ten seconds. A texture that fills up sooner than this after it was begun is too small.
constexpr std::int64_t framesToFillSlowly = 600;
/// Keeps filtering from reaching into a neighbour.
constexpr int gap = 2;

Static<GlyphAtlas> atlas;

}  // namespace

GlyphAtlas& GlyphAtlas::shared() {
    return *atlas;
}

GlyphAtlas::GlyphAtlas() {
    StartOver(firstSide);
}

GlyphAtlas::Key GlyphAtlas::KeyOf(Font font, char32_t character, float rim) {
    const int rimPixels =
        std::clamp(Math::RoundToInt(rim * Typeface::pixelsPerEm), 0, Typeface::widestRim);
    // Rims that round to the same number of pixels share one glyph, and those beyond the widest
    // all get the widest.
    return {font.weight(), character, rimPixels};
}

GlyphAtlas::Slot GlyphAtlas::Find(Font font, char32_t character, float rim) {
    const Key key = KeyOf(font, character, rim);
    if (const auto found = slots_.find(key); found != slots_.end()) return found->second;

    auto field = fields_.find(key);
    if (field == fields_.end()) {
        // A request that is not begun is withdrawn by this, so the glyph is not rendered a second
        // time by the loader.
        std::optional<Typeface::Field> rendered = loader_.Take(key);
        if (!rendered) {
            rendered = Typeface::Render(font, character, std::get<int>(key));
            ++renderedInFrames_;
        }
        field = fields_.emplace(key, std::move(*rendered)).first;
    }
    // Placed before it is recorded: Place may start over, which clears the slots.
    const Slot slot = Place(field->second);
    return slots_[key] = slot;
}

std::optional<GlyphAtlas::Slot> GlyphAtlas::FindRendered(Font font, char32_t character, float rim) {
    const Key key = KeyOf(font, character, rim);
    // The loader comes last because asking it also queues the glyph, and one already held here
    // would be rendered again.
    if (!slots_.contains(key) && !fields_.contains(key) && !loader_.IsReady(key)) {
        leftOutInFrame_ = Time::frameCount();
        return std::nullopt;
    }
    return Find(font, character, rim);
}

void GlyphAtlas::Prepare(Font font, char32_t character, float rim) {
    const Key key = KeyOf(font, character, rim);
    // Asked, if it has yet to be.
    if (!slots_.contains(key) && !fields_.contains(key)) loader_.IsReady(key);
}

bool GlyphAtlas::leftGlyphsOut() {
    // Covers this frame and the one before. The initial -2 keeps frame 0, whose bound is -1, from
    // counting.
    return atlas.exists() && atlas->leftOutInFrame_ >= Time::frameCount() - 1;
}

void GlyphAtlas::StartOver(int side) {
    texture_ = Texture::Create(side, side, Texture::Format::DistanceField);
    slots_.clear();
    cursor_ = {gap, gap};
    shelfHeight_ = 0;
    begunInFrame_ = Time::frameCount();
}

GlyphAtlas::Slot GlyphAtlas::Place(const Typeface::Field& field) {
    // A glyph without pixels takes no room in the texture.
    if (field.pixels.empty()) return {};
    // On a side of 1024, a field 50 wide at x 980 would need 1032, so it begins a new shelf below
    // the tallest glyph of this one.
    if (cursor_.x + field.width + gap > texture_->width()) {
        cursor_ = {gap, cursor_.y + shelfHeight_ + gap};
        shelfHeight_ = 0;
    }
    if (cursor_.y + field.height + gap > texture_->height()) {
        // A side of 1024 that fills in 300 frames is followed by 2048, but one that lasts 600 by
        // 1024 again.
        const bool filledSlowly = Time::frameCount() - begunInFrame_ >= framesToFillSlowly;
        StartOver(filledSlowly ? texture_->width() : std::min(2 * texture_->width(), largestSide));
    }

    texture_->Write(cursor_.x, cursor_.y, field.width, field.height, field.pixels);
    const auto side = static_cast<float>(texture_->width());
    // The first corner lies at the field's last row and the second at its first, so v runs against
    // the rows.
    const Rect uv{Vec2(cursor_.x, cursor_.y + field.height) / side,
                  Vec2(cursor_.x + field.width, cursor_.y) / side};
    cursor_.x += field.width + gap;
    shelfHeight_ = std::max(shelfHeight_, field.height);
    return {field.area, uv};
}

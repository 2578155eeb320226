/*
 * Measures glyphs in ems and renders them as distance fields with FreeType. Fonts opens a face for
 * a font's weight when it is first needed and keeps the metrics of the characters measured, while
 * fields are made anew at each call. Render takes the distances that FreeType finds from the
 * bitmap, refines them from the outline if the rim is small, and shifts the edge for the rim and
 * the thin font. The free functions at the end go through one shared Fonts.
 */
#include "platform/text/typeface.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "platform/core/error.h"
#include "platform/core/static.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"

namespace Typeface {
namespace {

/// Andika has no light weight, so the thin one is the normal one with this much shaved off.
constexpr float thinning = 0.015f;
constexpr int reach = Texture::fieldReach;
constexpr float edgeValue = 128;

struct Face {
    FT_Face handle = nullptr;  // The library frees it.
    // Kept by weight, since the thin font reads the regular file too but has smaller ink.
    std::unordered_map<char32_t, Metrics> metrics;
};

/// The game's own, for the thread that runs the frames.
Static<Fonts> shared;

float ShavedOff(Font font) {
    return font == Font::thin ? thinning : 0;
}

Metrics Read(Font font, FT_Face face, char32_t character) {
    const FT_UInt glyph = FT_Get_Char_Index(face, character);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) return {};

    const FT_Glyph_Metrics& units = face->glyph->metrics;
    const float em = face->units_per_EM;
    // The bearing gives the top, but the rectangle starts at the bottom: in an em of 2000, a
    // bearing of 1000 and a height of 1200 give ink from -0.1 to 0.5.
    const Rect ink =
        Rect::FromCorner(Vec2(units.horiBearingX, units.horiBearingY - units.height) / em,
                         Vec2(units.width, units.height) / em);
    // Glyph 0 means that the font lacks the character; its box is measured all the same. A blank
    // gets an empty rectangle, which shaving would turn inside out.
    return {.exists = glyph != 0,
            .advance = static_cast<float>(units.horiAdvance) / em,
            .ink = units.width > 0 ? ink.Grown(-ShavedOff(font)) : Rect{}};
}

/// How far inside a glyph's edge each pixel lies, as one of FreeType's two methods has it.
class Distances {
public:
    enum class From { Bitmap, Outline };

    Distances(FT_Library library, FT_Face face, char32_t character, From from, FT_Int spread)
        : spread_(spread) {
        const bool fromBitmap = from == From::Bitmap;
        // The spread belongs to the FreeType module, not to the glyph, so it is set before each
        // rendering.
        FT_Property_Set(library, fromBitmap ? "bsdf" : "sdf", "spread", &spread);
        const FT_Int32 flags = FT_LOAD_NO_HINTING | (fromBitmap ? FT_LOAD_RENDER : 0);
        if (FT_Load_Char(face, character, flags) != 0 ||
            FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) {
            // Leaves all sizes 0; for the distances from the bitmap that means a field without
            // pixels.
            return;
        }
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        left = face->glyph->bitmap_left;
        top = face->glyph->bitmap_top;
        width = static_cast<int>(bitmap.width);
        height = static_cast<int>(bitmap.rows);
        pitch_ = bitmap.pitch;
        // A copy, since the next load into this face overwrites the bitmap, and Render may load
        // twice. Rows are pitch_ bytes apart, which can be more than width.
        values_.assign(bitmap.buffer, bitmap.buffer + pitch_ * height);
    }

    /// In pixels from the pen, y being up.
    float At(int x, int y) const {
        const int column = x - left, row = top - y;
        const bool isWithin = column >= 0 && column < width && row >= 0 && row < height;
        // With a spread of 8, a byte of 192 gives 4 pixels inside, 128 the edge and 0 gives -8.
        // Whatever lies outside the bitmap counts as 0.
        return ((isWithin ? values_[row * pitch_ + column] : 0) / edgeValue - 1) * spread_;
    }

    int left = 0, top = 0, width = 0, height = 0;

private:
    float spread_;
    int pitch_ = 0;
    std::vector<std::uint8_t> values_;
};

}  // namespace

struct Fonts::Library {
    Library() : folder(Resources::assetFolder() / "fonts") {
        if (FT_Init_FreeType(&handle) != 0) throw Error("FreeType could not be started");
    }
    ~Library() { FT_Done_FreeType(handle); }
    Library(const Library&) = delete;

    Face& FaceOf(Font font) {
        // If opening the file fails, the entry stays without a handle and the next call tries
        // again.
        Face& face = faces[font.weight()];
        if (face.handle) return face;
        const auto file = folder / (font == Font::bold ? "Andika-Bold.ttf" : "Andika-Regular.ttf");
        if (FT_New_Face(handle, file.c_str(), 0, &face.handle) != 0) {
            throw Error("The font " + file.string() + " could not be read");
        }
        FT_Set_Pixel_Sizes(face.handle, 0, pixelsPerEm);
        return face;
    }

    std::filesystem::path folder;
    FT_Library handle = nullptr;
    std::unordered_map<Font::Weight, Face> faces;
};

Fonts::Fonts() : library_(std::make_unique<Library>()) {}

Fonts::~Fonts() = default;

const Metrics& Fonts::Measure(Font font, char32_t character) {
    Face& face = library_->FaceOf(font);
    const auto [entry, isNew] = face.metrics.try_emplace(character);
    // An unordered_map does not move its entries when it grows, so references returned earlier
    // stay valid.
    if (isNew) entry->second = Read(font, face.handle, character);
    return entry->second;
}

Field Fonts::Render(Font font, char32_t character, int rim) {
    const FT_Face face = library_->FaceOf(font).handle;
    const FT_Library library = library_->handle;
    const float growth = static_cast<float>(rim) - ShavedOff(font) * pixelsPerEm;

    // Distances from the bitmap are sound but a little rough, which shows in a huge letter. Those
    // from the outline are exact, but slow far from it and wrong where strokes overlap.
    constexpr int exactReach = 3;
    constexpr float roughness = 0.3f;
    // The grown edge lies up to rim pixels farther out, so the spread is larger by as much.
    // Without thinning, a pixel at -(reach + rim) then comes out as 0 and one at -rim as 128.
    const Distances rough(library, face, character, Distances::From::Bitmap, reach + rim);
    std::optional<Distances> exact;
    if (rim < exactReach)
        exact.emplace(library, face, character, Distances::From::Outline, exactReach);

    Field field{.width = rough.width, .height = rough.height};
    field.area = Rect::FromCorner(Vec2(rough.left, rough.top - rough.height) / float{pixelsPerEm},
                                  Vec2(rough.width, rough.height) / float{pixelsPerEm});
    field.pixels.reserve(static_cast<std::size_t>(field.width) * field.height);
    for (int y = rough.top; y > rough.top - rough.height; --y) {
        for (int x = rough.left; x < rough.left + rough.width; ++x) {
            float inside = rough.At(x, y);
            // The exact value counts only where the two nearly agree: 1.2 and 1.35 give 1.35.
            // Where overlapping strokes mislead it, or well beyond its 3 pixels, they differ by
            // more and the rough one stays.
            if (exact && std::abs(exact->At(x, y) - inside) < roughness) inside = exact->At(x, y);
            const float value = ((inside + growth) / reach + 1) * edgeValue;
            field.pixels.push_back(std::clamp(std::lround(value), 0L, 255L));
        }
    }
    return field;
}

const Metrics& Measure(Font font, char32_t character) {
    return shared->Measure(font, character);
}

Field Render(Font font, char32_t character, int rim) {
    return shared->Render(font, character, rim);
}

}  // namespace Typeface

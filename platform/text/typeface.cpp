#include "platform/text/typeface.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "platform/core/error.h"
#include "platform/core/static.h"
#include "platform/scene/resources.h"

namespace Typeface {
namespace {

/// Andika has no light weight, so the thin one is the normal one with this much shaved off.
constexpr float thinning = 0.015f;
/// How many pixels from the edge a field reaches.
constexpr int reach = 8;
constexpr float edgeValue = 128;

struct Face {
    FT_Face handle = nullptr;  // The library frees it.
    std::unordered_map<char32_t, Metrics> metrics;
};

struct Library {
    Library() {
        if (FT_Init_FreeType(&handle) != 0) throw Error("FreeType could not be started");
    }
    ~Library() { FT_Done_FreeType(handle); }
    Library(const Library&) = delete;

    FT_Library handle = nullptr;
    std::unordered_map<Font::Weight, Face> faces;
};

Static<Library> library;

Face& FaceOf(Font font) {
    Face& face = library->faces[font.weight()];
    if (face.handle) return face;
    const auto file = Resources::assetFolder() / "fonts" /
                      (font == Font::bold ? "Andika-Bold.ttf" : "Andika-Regular.ttf");
    if (FT_New_Face(library->handle, file.c_str(), 0, &face.handle) != 0) {
        throw Error("The font " + file.string() + " could not be read");
    }
    FT_Set_Pixel_Sizes(face.handle, 0, pixelsPerEm);
    return face;
}

float ShavedOff(Font font) {
    return font == Font::thin ? thinning : 0;
}

Metrics Read(Font font, FT_Face face, char32_t character) {
    const FT_UInt glyph = FT_Get_Char_Index(face, character);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) return {};

    const FT_Glyph_Metrics& units = face->glyph->metrics;
    const float em = face->units_per_EM;
    const Rect ink =
        Rect::FromCorner(Vec2(units.horiBearingX, units.horiBearingY - units.height) / em,
                         Vec2(units.width, units.height) / em);
    return {.exists = glyph != 0,
            .advance = static_cast<float>(units.horiAdvance) / em,
            .ink = units.width > 0 ? ink.Grown(-ShavedOff(font)) : Rect{}};
}

}  // namespace

const Metrics& Measure(Font font, char32_t character) {
    Face& face = FaceOf(font);
    const auto [entry, isNew] = face.metrics.try_emplace(character);
    if (isNew) entry->second = Read(font, face.handle, character);
    return entry->second;
}

Field Render(Font font, char32_t character, int rim) {
    const FT_Face face = FaceOf(font).handle;
    const float growth = static_cast<float>(rim) - ShavedOff(font) * pixelsPerEm;
    const FT_Int spread = reach + rim;
    FT_Property_Set(library->handle, "sdf", "spread", &spread);
    if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) {
        return {};
    }

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Field field{.width = static_cast<int>(bitmap.width), .height = static_cast<int>(bitmap.rows)};
    const Vec2 corner(face->glyph->bitmap_left, face->glyph->bitmap_top - field.height);
    field.area = Rect::FromCorner(corner / float{pixelsPerEm},
                                  Vec2(field.width, field.height) / float{pixelsPerEm});
    field.pixels.reserve(static_cast<std::size_t>(field.width) * field.height);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const float inside = (bitmap.buffer[y * bitmap.pitch + x] / edgeValue - 1) * spread;
            const float value = ((inside + growth) / reach + 1) * edgeValue;
            field.pixels.push_back(std::clamp(std::lround(value), 0L, 255L));
        }
    }
    return field;
}

}  // namespace Typeface

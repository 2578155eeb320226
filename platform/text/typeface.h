#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/text/font.h"

/// The font files, as FreeType reads them. Lengths are in ems, from the pen on the baseline.
namespace Typeface {

struct Metrics {
    bool exists = false;
    float advance = 0;
    Rect ink;
};

const Metrics& Measure(Font font, char32_t character);

/// A glyph as the pixels of a distance-field texture.
struct Field {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    Rect area;  ///< What the pixels cover.
};

inline constexpr int pixelsPerEm = 80;
inline constexpr int widestRim = 16;

/// The glyph, grown on every side by `rim` pixels.
Field Render(Font font, char32_t character, int rim);

/// The font files as one thread reads them: FreeType lets two threads use two of these at once,
/// never one. The functions above use the game's own, on the thread that runs the frames; another
/// thread renders from one of its own, made where the game's files are known and handed over.
class Fonts final {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    const Metrics& Measure(Font font, char32_t character);
    Field Render(Font font, char32_t character, int rim);

private:
    struct Library;

    std::unique_ptr<Library> library_;
};

}  // namespace Typeface

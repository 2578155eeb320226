/*
 * Reads every drawing of an art folder, then bakes them all, or paints the chosen ones with cairo
 * into one sheet or into a PNG file each. Both ways of painting end in SaveAndRelease, which
 * writes the file and frees the canvas. Errors travel as exceptions to main, which prints them and
 * returns 1; arguments that fit no command return 2.
 */
#include <algorithm>
#include <cmath>
#include <iostream>

#include "tools/atlas/bake.h"
#include "tools/atlas/drawing.h"

namespace {

constexpr const char* usage =
    "tumo-atlas bake ART OUTPUT CACHE\n"
    "tumo-atlas pictures ART FOLDER SPRITE...  a PNG file of each, a pixel a unit\n"
    "tumo-atlas sheet ART FILE.png PREFIX...   the sprites whose paths begin so, side by side\n";

// Takes over the canvas and the caller's hold on its surface. cairo_get_target lends the surface
// without a new reference, while the canvas has one besides its creator's, so both are released
// here, and before the throw, so that a failed write frees them too.
void SaveAndRelease(cairo_t* canvas, const std::string& file) {
    cairo_surface_t* surface = cairo_get_target(canvas);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(file + " cannot be written");
}

/// Each sprite fills a cell, over its name and size, with a red dot at its pivot.
void WriteSheet(const std::vector<Drawing>& drawings, const std::string& file) {
    constexpr int sheetWidth = 1600, largestCell = 530, margin = 8, caption = 28;
    if (drawings.empty()) throw std::runtime_error("No sprite has such a path");
    const int count = static_cast<int>(drawings.size());
    // Ten sprites: the root of 15 rounds up to 4 columns, so cells are 400 wide, in 3 rows. A
    // single sprite gets 1 column, not 2, and its cell of 1600 is cut to 530.
    const int columns = std::min(count, static_cast<int>(std::ceil(std::sqrt(count * 1.5))));
    const int cell = std::min(sheetWidth / columns, largestCell);
    const int rows = (count + columns - 1) / columns;

    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * cell, rows * (cell + caption));
    cairo_t* canvas = cairo_create(surface);
    cairo_set_source_rgb(canvas, 0.93, 0.93, 0.91);
    cairo_paint(canvas);
    cairo_set_font_size(canvas, 12);
    for (int i = 0; i < count; ++i) {
        const AtlasEntry& entry = drawings[i].entry;
        const double scale = (cell - 2 * margin) / std::max(entry.unitsWide, entry.unitsHigh);
        const double width = entry.unitsWide * scale, height = entry.unitsHigh * scale;
        // Translations add up, so each sprite starts from a fresh matrix. Its foot rather than its
        // top has a fixed place in the row, which lines the captions up.
        cairo_identity_matrix(canvas);
        cairo_translate(canvas, i % columns * cell + margin,
                        i / columns * (cell + caption) + cell - margin - height);

        cairo_set_source_rgb(canvas, 0.72, 0.77, 0.8);
        cairo_rectangle(canvas, 0, 0, width, height);
        cairo_fill(canvas);
        // Keeps art that spills over its box out of the neighbouring cells. A clip can only
        // shrink, so the restore has to undo it.
        cairo_save(canvas);
        cairo_rectangle(canvas, 0, 0, width, height);
        cairo_clip(canvas);
        drawings[i].Paint(canvas, width, height);
        cairo_restore(canvas);

        cairo_set_source_rgb(canvas, 1, 0, 0);
        // The pivot's height counts from the bottom, cairo's from the top: 0.25 of a height of 200
        // is drawn at 150.
        cairo_arc(canvas, entry.pivotX * width, (1 - entry.pivotY) * height, 2, 0, 2 * M_PI);
        cairo_fill(canvas);

        const std::string size = std::to_string(std::lround(entry.unitsWide)) + " x " +
                                 std::to_string(std::lround(entry.unitsHigh));
        cairo_set_source_rgb(canvas, 0, 0, 0);
        cairo_move_to(canvas, 0, height + 14);
        // Leaves out the first folder. Without a slash, npos + 1 is 0 and the path stays whole.
        cairo_show_text(canvas, entry.path.substr(entry.path.find('/') + 1).c_str());
        cairo_move_to(canvas, 0, height + 28);
        cairo_show_text(canvas, size.c_str());
        cairo_new_path(canvas);
    }
    SaveAndRelease(canvas, file);
}

void WritePicture(const Drawing& drawing, const std::filesystem::path& folder) {
    const AtlasEntry& entry = drawing.entry;
    const std::filesystem::path file = folder / (entry.path + ".png");
    std::filesystem::create_directories(file.parent_path());
    cairo_t* canvas = cairo_create(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, entry.unitsWide, entry.unitsHigh));
    drawing.Paint(canvas, entry.unitsWide, entry.unitsHigh);
    SaveAndRelease(canvas, file);
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "bake") {
        Bake(Drawing::ReadAll(args[1]), args[2], args[3]);
    } else if (args.size() >= 4 && args[0] == "sheet") {
        std::vector<Drawing> drawings = Drawing::ReadAll(args[1]);
        // Keeps a sprite that begins with at least one of the prefixes.
        std::erase_if(drawings, [&](const Drawing& drawing) {
            return std::none_of(args.begin() + 3, args.end(), [&](const std::string& prefix) {
                return drawing.entry.path.starts_with(prefix);
            });
        });
        WriteSheet(drawings, args[2]);
    } else if (args.size() >= 4 && args[0] == "pictures") {
        for (const Drawing& drawing : Drawing::ReadAll(args[1])) {
            if (std::count(args.begin() + 3, args.end(), drawing.entry.path) > 0)
                WritePicture(drawing, args[2]);
        }
    } else {
        std::cerr << usage;
        return 2;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}

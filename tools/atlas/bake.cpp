/*
 * Turns drawings into cached PNG pictures and writes, for each top-level folder of their paths, an
 * index that places them on pages. Bake first runs BakeOne in parallel, which fills in an entry's
 * picture file and edge flag, then copies the pictures to the output and has Pack assign pages and
 * positions. The index is written after that, since it prints the finished entries. A set of
 * wanted paths grows along the way, and whatever else lies in the output is removed last.
 */
#include "tools/atlas/bake.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include <stb_image_write.h>
#include <stb_rect_pack.h>

#include "tools/pipeline/build_files.h"
#include "tools/pipeline/cache.h"
#include "tools/pipeline/parallel.h"

namespace {

namespace fs = std::filesystem;

/// A cell short of the 2048 that every graphics card draws, since the game widens a page whose side
/// is a power of two by a cell.
constexpr int pageSide = 2040;
/// Change it when the same drawing would be baked differently.
constexpr const char* recipe = "1";

// The width is part of the key because it can change while the markup stays the same. With recipe
// "1" and a width of 96, the digested text begins with 196.
std::string Digest(const Drawing& drawing) {
    return Pipeline::Digest(recipe + std::to_string(drawing.entry.width) + drawing.svg);
}

/// Red, green, blue and alpha bytes, premultiplied.
std::vector<std::uint8_t> Rasterize(const Drawing& drawing) {
    const int width = drawing.entry.width, height = drawing.entry.height;
    std::vector<std::uint8_t> pixels(std::size_t{4} * width * height);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_ARGB32, width, height,
                                            width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()),
                                                                    cairo_destroy);
    drawing.Paint(canvas.get(), width, height);
    cairo_surface_flush(surface.get());
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end;
         pixel += 4) {
        // Cairo keeps a pixel as one native 32-bit word, which on a little-endian machine lies in
        // memory as blue, green, red, alpha; the swap gives the order PNG needs.
        std::swap(pixel[0], pixel[2]);
    }
    return pixels;
}

// True when at least one whole side has no fully transparent pixel; an alpha of 1 already counts
// as solid. In a 4 by 3 picture the bottom row starts at pixel 8 and the right column is 3, 7, 11.
bool HasSolidEdge(const std::vector<std::uint8_t>& pixels, int width, int height) {
    const auto solid = [&](int first, int step, int count) {
        for (int i = 0; i < count; ++i) {
            if (pixels[(first + i * step) * 4 + 3] == 0) return false;
        }
        return true;
    };
    return solid(0, 1, width) || solid((height - 1) * width, 1, width) || solid(0, width, height) ||
           solid(width - 1, width, height);
}

/// Names the drawing's picture in the cache, baking it if it is not there.
void BakeOne(Drawing& drawing, const fs::path& cache) {
    AtlasEntry& entry = drawing.entry;
    const std::string digest = Digest(drawing);
    // The name tells what only the pixels show, so that a cached picture need not be decoded.
    const auto name = [&](bool solidEdge) {
        entry.solidEdge = solidEdge;
        entry.file = digest + (solidEdge ? "-solid.png" : ".png");
        return cache / entry.file;
    };
    // The lambda also sets the entry's fields, so the order counts: evaluation stops at the file
    // that exists, leaving the entry describing it.
    if (fs::exists(name(false)) || fs::exists(name(true))) return;

    const std::vector<std::uint8_t> pixels = Rasterize(drawing);
    std::string png;
    const auto append = [](void* into, void* bytes, int size) {
        static_cast<std::string*>(into)->append(static_cast<const char*>(bytes), size);
    };
    if (!stbi_write_png_to_func(append, &png, entry.width, entry.height, 4, pixels.data(), 0)) {
        throw std::runtime_error(entry.path + ": error: cannot be encoded");
    }
    Pipeline::WriteFile(name(HasSolidEdge(pixels, entry.width, entry.height)), png);
}

/// Puts the cells on as many pages as they need, numbered from `page` on, and returns the number
/// after the last.
int PackPages(const std::vector<Drawing*>& drawings, std::vector<stbrp_rect> waiting, int page) {
    constexpr int padding = AtlasEntry::padding;
    // A turn fills one page and carries the rest over. It ends because Pack lets in no cell larger
    // than a page, so an empty page takes at least one. There is a node for each column, which the
    // packer needs to work without rounding widths.
    for (std::vector<stbrp_node> nodes(pageSide); !waiting.empty(); ++page) {
        stbrp_context context;
        stbrp_init_target(&context, pageSide, pageSide, nodes.data(), pageSide);
        stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
        for (const stbrp_rect& cell : waiting) {
            AtlasEntry& entry = drawings[cell.id]->entry;
            if (!cell.was_packed) continue;
            entry.page = page;
            entry.x = cell.x + padding;
            entry.y = cell.y + padding;
        }
        std::erase_if(waiting, [](const stbrp_rect& cell) { return cell.was_packed; });
    }
    return page;
}

/// Gives each drawing's entry its page and its place there.
void Pack(const std::vector<Drawing*>& drawings) {
    int page = 0;
    std::map<std::string, std::vector<stbrp_rect>> waiting;
    for (int i = 0; i < std::ssize(drawings); ++i) {
        AtlasEntry& entry = drawings[i]->entry;
        // The id is the index in drawings, by which PackPages finds the entry again after other
        // cells have been erased.
        const stbrp_rect cell{
            i, AtlasEntry::CellSize(entry.width), AtlasEntry::CellSize(entry.height), 0, 0, 0};
        // These get a page to themselves, numbered at once. A repeating picture starts in the
        // corner, without padding.
        if (entry.repeats() || drawings[i]->apart || std::max(cell.w, cell.h) > pageSide) {
            entry.page = page++;
            entry.x = entry.y = entry.repeats() ? 0 : AtlasEntry::padding;
        } else {
            waiting[drawings[i]->page].push_back(cell);
        }
    }
    // Groups do not share pages and the numbering runs on: after two lone drawings, the first
    // group starts at page 2.
    for (const auto& [name, cells] : waiting) page = PackPages(drawings, cells, page);
}

}  // namespace

void Bake(std::vector<Drawing> drawings, const fs::path& output, const fs::path& cache) {
    fs::create_directories(cache);
    fs::create_directories(output);

    Pipeline::ParallelFor(drawings.size(), [&](std::size_t i) { BakeOne(drawings[i], cache); });

    std::set<fs::path> wanted;
    std::map<std::string, std::vector<Drawing*>> folders;
    for (Drawing& drawing : drawings) {
        const AtlasEntry& entry = drawing.entry;
        folders[entry.path.substr(0, entry.path.find('/'))].push_back(&drawing);
        // Names come from content, so a file already there under this name can stay.
        fs::copy_file(cache / entry.file, output / entry.file, fs::copy_options::skip_existing);
        wanted.insert(output / entry.file);
    }
    for (const auto& [folder, inFolder] : folders) {
        Pack(inFolder);
        std::ostringstream index;
        for (const Drawing* drawing : inFolder) index << drawing->entry;
        Pipeline::WriteFile(*wanted.insert(output / (folder + ".atlas")).first, index.str());
    }
    for (const fs::path& file : fs::directory_iterator(output)) {
        if (!wanted.contains(file)) fs::remove(file);
    }
}

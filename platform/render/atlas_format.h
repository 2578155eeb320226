#pragma once

#include <iomanip>
#include <istream>
#include <ostream>
#include <string>

/// What the asset build tells the game about one top-level folder of art. `art/FOLDER.atlas` has a
/// line for each sprite, saying where on which page it lies. The pixels are in a PNG file for each
/// sprite, premultiplied, and a page is put together from them when it is first drawn. So changing
/// one drawing bakes only that one.
struct AtlasEntry {
    /// The pixels kept free on each side of a sprite. Cells lie on a grid of the same size, so
    /// neighbours stay apart through `mipLevels` halvings.
    static constexpr int padding = 8;
    static constexpr int mipLevels = 3;

    std::string path;
    std::string file;
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;
    float unitsWide = 0, unitsHigh = 0;
    float pivotX = 0.5f, pivotY = 0.5f;
    float left = 0, bottom = 0, right = 0, top = 0;
    /// One that repeats is a page by itself, without padding.
    bool repeatsX = false, repeatsY = false;
    /// A side of it is opaque from end to end. Its padding then continues its edges, so that it can
    /// meet a neighbour without a seam.
    bool solidEdge = false;

    bool repeats() const { return repeatsX || repeatsY; }
    static int CellSize(int pixels) { return (pixels + 3 * padding - 1) / padding * padding; }

    friend std::istream& operator>>(std::istream& in, AtlasEntry& entry) {
        in >> std::quoted(entry.path) >> entry.file;
        ForEachNumber(entry, [&](auto& number) { in >> number; });
        return in;
    }
    friend std::ostream& operator<<(std::ostream& out, const AtlasEntry& entry) {
        out << std::quoted(entry.path) << ' ' << entry.file;
        ForEachNumber(entry, [&](auto number) { out << ' ' << number; });
        return out << '\n';
    }

private:
    static void ForEachNumber(auto& e, auto visit) {
        [&](auto&... numbers) {
            (visit(numbers), ...);
        }(e.page, e.x, e.y, e.width, e.height, e.unitsWide, e.unitsHigh, e.pivotX, e.pivotY, e.left,
          e.bottom, e.right, e.top, e.repeatsX, e.repeatsY, e.solidEdge);
    }
};

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <cairo.h>

#include "platform/render/atlas_format.h"

/// One sprite as the artist drew it: an SVG document that stands alone, and what its attributes
/// say.
struct Drawing {
    std::filesystem::path source;
    std::string svg;
    AtlasEntry entry;
    /// Drawn far larger than the art around it, such as a sky stretched across the screen: it gets
    /// a page of its own, so that the page it would share can be sent at the detail that the rest
    /// of it needs.
    bool apart = false;
    /// Art that is drawn together, and seldom with the rest of its folder, shares pages only with
    /// the art of its folder that names the same page. Every page that a level draws from is on
    /// the graphics card whole, so this keeps a level from holding the art of another screen.
    std::string page;

    /// Every sprite in the sub-folders of `art`, sorted by path. Errors name the file.
    static std::vector<Drawing> ReadAll(const std::filesystem::path& art);

    /// Fills a rectangle of this size at the origin.
    void Paint(cairo_t* canvas, double width, double height) const;
};

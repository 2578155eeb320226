/*
 * Reads a folder of SVG files into drawings that can be rendered on their own. ReadAll loads the
 * shared palette and shapes, then registers the sprites of the files by path, and builds the
 * drawings after that, because a sprite may borrow from one found later. For each sprite,
 * StandAlone assembles a complete document, Describe works out its measures, and CheckReferences
 * searches the finished text. Paint renders that text later, without the parsed files. Bad input
 * ends in Fail, which throws with the source file named.
 */
#include "tools/atlas/drawing.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <set>
#include <sstream>

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include "tools/atlas/borrowing.h"
#include "tools/pipeline/build_files.h"

namespace {

namespace fs = std::filesystem;

constexpr float defaultPixelsPerUnit = 1.5f;
/// A large drawing is baked less finely, to fit a page, unless it says otherwise.
constexpr float largestDefaultSide = 2032;
constexpr int largestSide = 4080;

[[noreturn]] void Fail(const fs::path& file, const std::string& why, int line = 0) {
    if (line) throw Pipeline::SourceError(file, line, why);
    throw Pipeline::SourceError(file, why);
}

int LineAt(const std::string& text, std::size_t offset) {
    return 1 + std::count(text.begin(), text.begin() + std::min(offset, text.size()), '\n');
}

/// What every drawing can use: the colours and classes of palette.css, and the shapes of defs.svg.
class Shared {
public:
    // The order matters: comments go first, since they may hold braces or :root; then the :root
    // blocks give the colours and are cut out; the remaining styles and then defs.svg have their
    // colours filled in from the complete palette.
    explicit Shared(const fs::path& art) {
        // The renderer knows no custom properties, so they are filled in here. It also means that a
        // new colour leaves the cached pictures valid.
        const fs::path palette = art / "palette.css";
        std::string css = fs::exists(palette) ? Pipeline::ReadFile(palette) : std::string();
        for (std::size_t at; (at = css.find("/*")) != css.npos;) {
            const std::size_t end = css.find("*/", at);
            if (end == css.npos) Fail(palette, "a comment is not closed");
            css.erase(at, end + 2 - at);
        }
        for (std::size_t at; (at = css.find(":root")) != css.npos;) {
            const std::size_t open = css.find('{', at), close = css.find('}', at);
            if (open > close || close == css.npos) Fail(palette, ":root needs braces");
            std::istringstream block(css.substr(open + 1, close - open - 1));
            // "--leaf: #4a7;" is stored as the name --leaf with the value #4a7. A name given twice
            // keeps its last value.
            for (std::string name, value; std::getline(block >> std::ws, name, ':') &&
                                          std::getline(block >> std::ws, value, ';');) {
                colors_[name] = value;
            }
            css.erase(at, close + 1 - at);
        }
        std::istringstream words(WithColors(css, art / "palette.css"));
        for (std::string word; words >> word;) style_ += word + ' ';
        if (fs::exists(art / "defs.svg")) defs_ = Parse(art / "defs.svg");
    }

    // Colours are filled in before parsing, so they work in attributes and style text alike, and
    // the parser's error offset is looked up in that same text.
    pugi::xml_document Parse(const fs::path& file) const {
        const std::string text = WithColors(Pipeline::ReadFile(file), file);
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_string(text.c_str());
        if (!result) Fail(file, result.description(), LineAt(text, result.offset));
        if (!document.child("svg")) Fail(file, "the root is not <svg>");
        return document;
    }

    // StandAlone counts on the style being the first child of defs.
    void AddTo(pugi::xml_node defs) const {
        defs.prepend_child("style").text() = style_.c_str();
        // Last, so that a file's own shape wins over a shared one of the same id.
        for (pugi::xml_node node : defs_.child("svg")) defs.append_copy(node);
    }

private:
    std::string WithColors(std::string text, const fs::path& file) const {
        for (std::size_t at = 0; (at = text.find("var(", at)) != text.npos;) {
            const std::string name = text.substr(at + 4, text.find(')', at) - at - 4);
            const auto color = colors_.find(name);
            if (color == colors_.end()) Fail(file, "the palette has no " + name, LineAt(text, at));
            // The 5 covers "var(" and the closing bracket. The position stays put, so a colour
            // defined through another colour is resolved as well.
            text.replace(at, name.size() + 5, color->second);
        }
        return text;
    }

    std::map<std::string, std::string> colors_;
    std::string style_;
    pugi::xml_document defs_;
};

/// The sprite's attribute, or else its file's.
pugi::xml_attribute Inherited(pugi::xml_node sprite, const char* name) {
    return sprite.attribute(name) ? sprite.attribute(name) : sprite.parent().attribute(name);
}

AtlasEntry Describe(pugi::xml_node sprite, const std::string& path, const fs::path& file) {
    // Gives false and leaves the numbers as they were when the attribute is absent, so defaults
    // stand. Commas count as blanks; too few numbers, or anything after them, is an error.
    const auto read = [&](const char* name, auto&... numbers) {
        const pugi::xml_attribute attribute = Inherited(sprite, name);
        if (!attribute) return false;
        std::string text = attribute.value();
        std::ranges::replace(text, ',', ' ');
        std::istringstream in(text);
        if (std::string rest; !(in >> ... >> numbers) || in >> rest) {
            Fail(file,
                 path + ": " + name + " takes " + std::to_string(sizeof...(numbers)) + " numbers");
        }
        return true;
    };

    AtlasEntry e{.path = path};
    float x = 0, y = 0;
    if (!read("viewBox", x, y, e.unitsWide, e.unitsHigh) ||
        std::min(e.unitsWide, e.unitsHigh) <= 0) {
        Fail(file, path + " needs a viewBox with a size");
    }
    read("data-pivot", e.pivotX, e.pivotY);
    // The drawing's own zero point becomes the pivot, overriding data-pivot. The pivot is a
    // fraction measured from the bottom left: viewBox "-16 -48 32 48" gives 16 / 32 = 0.5 and 1 -
    // 48 / 48 = 0, the middle of the lower edge.
    if (Inherited(sprite, "data-origin")) {
        e.pivotX = -x / e.unitsWide;
        e.pivotY = 1 + y / e.unitsHigh;
    }
    read("data-border", e.left, e.bottom, e.right, e.top);
    if (e.left + e.right > e.unitsWide || e.bottom + e.top > e.unitsHigh) {
        Fail(file, path + ": the borders overlap");
    }
    // "x" repeats across and "y" repeats down; another value repeats both ways.
    if (const pugi::xml_attribute repeat = Inherited(sprite, "data-repeat")) {
        e.repeatsX = repeat.value() != std::string("y");
        e.repeatsY = repeat.value() != std::string("x");
    }

    const float longest = std::max(e.unitsWide, e.unitsHigh);
    // A 32 by 48 drawing gets 1.5 and becomes 48 by 72 pixels; one 2000 long gets 2032 / 2000 =
    // 1.016. A data-scale replaces this.
    float scale = std::min(defaultPixelsPerUnit, largestDefaultSide / longest);
    read("data-scale", scale);
    if (scale <= 0 || longest * scale > largestSide)
        Fail(file, path + ": data-scale is out of range");
    // At least one pixel, so that a thin drawing keeps a picture: 0.2 units at 1.5 would round to
    // 0.
    e.width = std::max(1L, std::lround(e.unitsWide * scale));
    e.height = std::max(1L, std::lround(e.unitsHigh * scale));
    return e;
}

/// A document that shows `sprite`, with the rest of its file at hand for references.
std::string StandAlone(pugi::xml_node sprite, const Shared& shared, const SpriteElements& sprites) {
    const pugi::xml_node root = sprite.root().child("svg");
    pugi::xml_document document;
    pugi::xml_node svg = document.append_copy(sprite);
    const auto set = [&](const char* name, const char* value) {
        svg.remove_attribute(name);
        svg.append_attribute(name) = value;
    };
    for (pugi::xml_attribute attribute : root.attributes()) {
        if (!svg.attribute(attribute.name())) svg.append_copy(attribute);
    }
    // Place and size within the file no longer apply: the viewport given in Paint decides, and
    // without a kept aspect ratio the picture fills it even after rounding.
    for (const char* name : {"x", "y", "width", "height"}) svg.remove_attribute(name);
    set("xmlns", "http://www.w3.org/2000/svg");
    set("xmlns:xlink", "http://www.w3.org/1999/xlink");
    set("preserveAspectRatio", "none");

    pugi::xml_node defs = svg.append_child("defs");
    // The neighbours go into defs, where they can be referred to without being drawn.
    if (sprite != root) {
        for (pugi::xml_node node : root) {
            if (node != sprite) defs.append_copy(node);
        }
    }
    // Comes before AddTo, so that the shared shapes still end up last.
    BorrowSprites(svg, defs, sprites);
    shared.AddTo(defs);
    // The shared style goes first, so that the file's own rules win.
    svg.prepend_move(defs.first_child());

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

/// The renderer would pass over a misspelt reference in silence.
void CheckReferences(const Drawing& drawing) {
    // A plain text search is enough because pugixml writes attributes after a blank and in double
    // quotes. The first opening also matches xlink:href.
    const std::string& svg = drawing.svg;
    std::set<std::string> checked;
    for (const std::string_view opening : {"href=\"#", "url(#"}) {
        for (std::size_t at = 0; (at = svg.find(opening, at)) != svg.npos;) {
            at += opening.size();
            const std::string id = svg.substr(at, svg.find_first_of("\")", at) - at);
            if (checked.insert(id).second && svg.find(" id=\"" + id + '"') == svg.npos) {
                Fail(drawing.source, "nothing has the id " + id);
            }
        }
    }
}

}  // namespace

std::vector<Drawing> Drawing::ReadAll(const fs::path& art) {
    const Shared shared(art);
    // The sprites are handles into these documents, which must stay alive and in place; a list
    // does not move its elements as it grows.
    std::list<pugi::xml_document> documents;
    SpriteElements sprites;
    std::map<std::string, fs::path> sources;
    for (const fs::path& file : fs::recursive_directory_iterator(art)) {
        if (file.extension() != ".svg" || file == art / "defs.svg") continue;
        // An inner svg with the id tree in forest/plants.svg is called forest/plants/tree.
        const fs::path name = file.lexically_relative(art).replace_extension();
        if (!name.has_parent_path()) Fail(file, "a drawing belongs in a sub-folder");

        const pugi::xml_node root = documents.emplace_back(shared.Parse(file)).child("svg");
        const auto add = [&](pugi::xml_node sprite, const std::string& path) {
            if (!sprites.emplace(path, sprite).second)
                Fail(file, "there are two sprites called " + path);
            sources[path] = file;
        };
        const std::size_t before = sprites.size();
        for (pugi::xml_node sprite : root.children("svg")) {
            if (sprite.attribute("id")) add(sprite, name / sprite.attribute("id").value());
        }
        // A file without named inner svg elements is one sprite, called after the file.
        if (sprites.size() == before) add(root, name);
    }

    std::vector<Drawing> drawings;
    // The map sorts by path, so the result does not depend on the order in which the file system
    // lists files.
    for (const auto& [path, sprite] : sprites) {
        const fs::path& file = sources[path];
        drawings.push_back({file, StandAlone(sprite, shared, sprites), Describe(sprite, path, file),
                            static_cast<bool>(Inherited(sprite, "data-apart")),
                            Inherited(sprite, "data-page").value()});
        CheckReferences(drawings.back());
    }
    return drawings;
}

void Drawing::Paint(cairo_t* canvas, double width, double height) const {
    GError* error = nullptr;
    if (RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()),
                                                       svg.size(), &error)) {
        const RsvgRectangle viewport{0, 0, width, height};
        rsvg_handle_render_document(handle, canvas, &viewport, &error);
        g_object_unref(handle);
    }
    if (!error) return;
    // Copied first, because freeing the error frees its message.
    const std::string why = error->message;
    g_error_free(error);
    Fail(source, entry.path + ": " + why);
}

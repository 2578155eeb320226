/*
 * Walks the XML tree that pugixml builds from a .tmx text and turns it into world units, refusing
 * what it cannot represent. Read takes the root, then ReadLayers goes down through groups by
 * recursion and appends objects in file order, while each level hands its path, offset and
 * visibility to the next by value. Ids and object references pile up in members on the way and are
 * compared at the end, since a property may name an object that is written later. The map also
 * grows in a member and is moved out, so a reader is good for one Read.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/core/error.h"
#include "platform/scene/tiled_map.h"

namespace detail {

/// Turns the text of one .tmx file into a TiledMap.
class TiledReader {
public:
    TiledReader(std::string_view text, std::string_view fileName)
        : text_(text), fileName_(fileName) {
        // The ends come out in ascending order, which the binary search in Where depends on.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') lineEnds_.push_back(static_cast<std::ptrdiff_t>(i));
        }
    }

    TiledMap Read() {
        pugi::xml_document document;
        // pugixml parses a copy of the text, so the view needs no terminating zero. Nodes are
        // handles into this local document and are of no use after Read returns.
        const pugi::xml_parse_result parsed = document.load_buffer(text_.data(), text_.size());
        if (!parsed)
            throw FormatError(fmt::format("{}: {}", Where(parsed.offset), parsed.description()));

        const Node root = document.document_element();
        if (Name(root) != "map") Fail(root, "this is not a Tiled map");
        if (Text(root, "orientation", "orthogonal") != "orthogonal")
            Fail(root, "the map must be orthogonal");

        // The size in tiles times the tile size gives pixels: 30 by 20 tiles of 32 by 32 are (960,
        // 640), so the corner is (9.6, -6.4) and y runs from -6.4 up to 0.
        const Vec2 corner =
            ToWorld(Pair(root, "width", "height") * Pair(root, "tilewidth", "tileheight"));
        map_.bounds = {{0, corner.y}, {corner.x, 0}};
        map_.properties = Properties(root);
        ReadLayers(root, {});

        // This has to wait until the last layer is read, and to happen while the document lives,
        // because Fail asks the node for its offset.
        for (const auto& [id, node] : references_) {
            if (id != 0 && !ids_.contains(id)) Fail(node, fmt::format("there is no object {}", id));
        }
        return std::move(map_);
    }

private:
    using Node = pugi::xml_node;
    using Shape = TiledObject::Shape;

    /// What a layer or a group hands down.
    struct Layer {
        std::string path;
        Vec2 offset{};
        bool visible = true;
    };

    static std::string_view Name(Node node) { return node.name(); }
    static std::string Text(Node node, const char* attribute, const char* fallback = "") {
        return node.attribute(attribute).as_string(fallback);
    }
    // Turning y over also reverses the sense of rotation, which is why ReadObject negates the
    // angle.
    static Vec2 ToWorld(Vec2 pixels) { return Vec2(pixels.x, -pixels.y) / TiledMap::pixelsPerUnit; }

    std::string Where(std::ptrdiff_t offset) const {
        const auto line = std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin() + 1;
        return fmt::format("{}:{}", fileName_, line);
    }

    [[noreturn]] void Fail(Node node, std::string_view problem) const {
        throw FormatError(fmt::format("{}: {}", Where(node.offset_debug()), problem));
    }

    template <class T>
    T Number(Node node, std::string_view text) const {
        T value{};
        // from_chars stops at the first character that does not fit, so the end must be compared
        // too: "12px" would otherwise pass as 12, and "1.5" as the whole number 1. Empty and
        // overflowing text sets the error. "inf" and "nan" do parse as floats, hence the check for
        // a finite value.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
            Fail(node, fmt::format("\"{}\" is not a {}number", text,
                                   std::is_integral_v<T> ? "whole " : ""));
        }
        return value;
    }

    Vec2 Pair(Node node, const char* x, const char* y) const {
        // A missing attribute counts as 0, but one that is present and empty fails in Number.
        return {Number<float>(node, Text(node, x, "0")), Number<float>(node, Text(node, y, "0"))};
    }

    void ReadLayers(Node parent, const Layer& outer) {
        for (const Node node : parent.children()) {
            const std::string_view kind = Name(node);
            if (kind == "properties" || kind == "editorsettings" || kind == "imagelayer") continue;
            if (kind != "group" && kind != "objectgroup") {
                Fail(node, fmt::format("<{}> is not supported: use object layers", kind));
            }

            // The offset stays in pixels here. A group "Scenery" at (10, 0) with a layer "Far" at
            // (5, 20) hands down "Scenery/Far" and (15, 20). A missing `visible` reads as empty
            // text, which means visible.
            const Layer layer{outer.path + (outer.path.empty() ? "" : "/") + Text(node, "name"),
                              outer.offset + Pair(node, "offsetx", "offsety"),
                              outer.visible && Text(node, "visible") != "0"};
            if (kind == "group") {
                ReadLayers(node, layer);
                continue;
            }
            for (const Node child : node.children()) {
                // Text objects are passed over before their ids are noted, so a property that
                // refers to one fails as a reference to no object.
                if (Name(child) == "properties" || child.child("text")) continue;
                if (Name(child) != "object") Fail(child, "an object layer holds only objects");
                map_.objects.push_back(ReadObject(child, layer));
            }
        }
    }

    TiledObject ReadObject(Node node, const Layer& layer) {
        if (node.attribute("gid") || node.attribute("template")) {
            Fail(node, "tile objects and templates are not supported");
        }

        TiledObject object;
        object.id = Number<int>(node, Text(node, "id", "0"));
        // A missing id reads as 0 and is refused with the negative ones, since 0 in a reference
        // means no object.
        if (object.id <= 0) Fail(node, "the object needs an id");
        if (!ids_.insert(object.id).second)
            Fail(node, fmt::format("the id {} is used twice", object.id));
        object.name = Text(node, "name");
        // If `class` is there it wins, even when empty; `type` is read only in its absence.
        object.type = Text(node, node.attribute("class") ? "class" : "type");
        object.layer = layer.path;
        object.visible = layer.visible && Text(node, "visible") != "0";
        object.where = Where(node.offset_debug());
        object.properties = Properties(node);
        // Position and angle must be set before ReadShape, which uses both to find the centre.
        object.angle = -Number<float>(node, Text(node, "rotation", "0"));
        object.position = ToWorld(layer.offset + Pair(node, "x", "y"));
        ReadShape(node, object);
        return object;
    }

    // An object with none of these children keeps the default shape, a rectangle.
    void ReadShape(Node node, TiledObject& object) const {
        for (const Node child : node.children()) {
            const std::string_view kind = Name(child);
            if (kind == "ellipse") {
                object.shape = Shape::Ellipse;
            } else if (kind == "point") {
                object.shape = Shape::Point;
            } else if (kind == "polygon") {
                object.shape = Shape::Polygon;
                object.points = Points(child, 3);
            } else if (kind == "polyline") {
                object.shape = Shape::Polyline;
                object.points = Points(child, 2);
            } else if (kind != "properties") {
                Fail(child, fmt::format("<{}> is not a shape", kind));
            }
        }
        if (object.shape != Shape::Rectangle && object.shape != Shape::Ellipse) return;

        // Tiled places and turns these by their top left corner.
        const Vec2 pixels = Pair(node, "width", "height");
        if (pixels.x < 0 || pixels.y < 0) Fail(node, "the size is negative");
        object.size = pixels / TiledMap::pixelsPerUnit;
        // Half the size is turned before it is added, because the corner stays put. A 200 by 100
        // box at pixel (100, 200) has its corner at (1, -2) and half size (1, -0.5), so its centre
        // is (2, -2.5). With Tiled's rotation 90 the angle is -90, the half size turns to (-0.5,
        // -1) and the centre is (0.5, -3).
        object.position += Math::Rotated(ToWorld(pixels / 2.f), object.angle);
    }

    std::vector<Vec2> Points(Node node, std::size_t fewest) const {
        std::vector<Vec2> points;
        std::istringstream list(Text(node, "points"));
        // Points are separated by blanks: "0,0 50,25" gives (0, 0) and (0.5, -0.25). They stay
        // relative to the object, without its position or angle. A second comma in a point fails
        // in Number.
        for (std::string point; list >> point;) {
            const std::size_t comma = point.find(',');
            if (comma == std::string::npos) Fail(node, fmt::format("\"{}\" is not a point", point));
            points.push_back(ToWorld({Number<float>(node, point.substr(0, comma)),
                                      Number<float>(node, point.substr(comma + 1))}));
        }
        if (points.size() < fewest)
            Fail(node, fmt::format("a {} needs {} points", Name(node), fewest));
        return points;
    }

    TiledProperties Properties(Node owner) {
        TiledProperties properties;
        properties.where_ = Where(owner.offset_debug());
        // Without a `properties` child this is a null node with no children, and the result is
        // empty.
        for (const Node node : owner.child("properties").children()) {
            const std::string name = Text(node, "name");
            if (Name(node) != "property" || name.empty())
                Fail(node, "expected a property with a name");
            if (!properties.entries_.emplace(name, Property(node)).second) {
                Fail(node, fmt::format("the property \"{}\" is given twice", name));
            }
        }
        return properties;
    }

    TiledProperties::Entry Property(Node node) {
        const std::string type = Text(node, "type", "string");
        // When there is no `value` attribute, the element's own text is taken.
        const std::string text = Text(node, "value", node.child_value());
        const std::string where = Where(node.offset_debug());

        if (type == "string" || type == "file") return {text, where};
        if (type == "int") return {Number<int>(node, text), where};
        if (type == "float") return {Number<float>(node, text), where};
        if (type == "bool") {
            if (text != "true" && text != "false")
                Fail(node, fmt::format("\"{}\" is not true or false", text));
            return {text == "true", where};
        }
        if (type == "color") {
            // Tiled writes the alpha first.
            const bool hasAlpha = text.size() == std::string_view("#AARRGGBB").size();
            // Moves the alpha to the end: "#80FF0000" becomes "#FF000080". Text of another length
            // goes to the parser as it is.
            const auto color =
                Color::Parse(hasAlpha ? text[0] + text.substr(3) + text.substr(1, 2) : text);
            if (!color) Fail(node, fmt::format("\"{}\" is not a colour", text));
            return {*color, where};
        }
        if (type != "object")
            Fail(node, fmt::format("the property type \"{}\" is not supported", type));
        const int id = Number<int>(node, text);
        // Only noted here, as the object may not have been read yet; Read checks it.
        references_.emplace_back(id, node);
        return {TiledProperties::Reference{id}, where};
    }

    // Both views belong to the caller and must outlive the reader.
    std::string_view text_;
    std::string_view fileName_;
    std::vector<std::ptrdiff_t> lineEnds_;
    TiledMap map_;
    std::set<int> ids_;
    std::vector<std::pair<int, Node>> references_;
};

}  // namespace detail

TiledMap TiledMap::Parse(std::string_view text, std::string_view fileName) {
    return detail::TiledReader(text, fileName).Read();
}

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace detail {
class TiledReader;
}

/// The custom properties of a map or of one of its objects.
///
/// A getter throws FormatError, naming file and line, for a property of another type, and for a
/// missing one unless it is given a fallback. Numbers are as they were typed, not scaled.
class TiledProperties {
public:
    bool Has(std::string_view name) const { return entries_.contains(name); }

    bool Bool(std::string_view name, std::optional<bool> fallback = {}) const;
    int Int(std::string_view name, std::optional<int> fallback = {}) const;
    /// Takes an int too.
    float Float(std::string_view name, std::optional<float> fallback = {}) const;
    std::string String(std::string_view name, std::optional<std::string> fallback = {}) const;
    Color Colour(std::string_view name, std::optional<Color> fallback = {}) const;
    /// The id of the object that it refers to, which is in the map. 0 is Tiled's "none".
    int ObjectId(std::string_view name, std::optional<int> fallback = {}) const;

    /// Throws for a property that no getter has asked for. Call it when the thing is built, so that
    /// a misspelt name does not pass for a missing one.
    void RefuseUnread() const;

private:
    friend class detail::TiledReader;

    enum class Reference : int {};
    struct Entry {
        std::variant<bool, int, float, std::string, Color, Reference> value;
        std::string where;
        mutable bool read = false;
    };

    template <class T>
    T Read(std::string_view name, std::optional<T> fallback, std::string_view typeName) const;

    std::map<std::string, Entry, std::less<>> entries_;
    std::string where_;
};

/// Something placed on an object layer, in world units.
struct TiledObject {
    enum class Shape { Rectangle, Ellipse, Point, Polygon, Polyline };

    int id = 0;
    std::string name;
    /// What Tiled calls its class, or its type.
    std::string type;
    /// Its layer's name, after those of the groups that it lies in: "Scenery/Far".
    std::string layer;
    /// False if it, its layer or a group is hidden in the editor.
    bool visible = true;

    Shape shape = Shape::Rectangle;
    /// The centre of a rectangle or an ellipse; the origin of the other shapes.
    Vec2 position{};
    /// About `position`, anticlockwise.
    float angle = 0;
    /// Of a rectangle or an ellipse.
    Vec2 size{};
    /// Of a polygon or a polyline, in the local space of an object with this position and angle.
    std::vector<Vec2> points;

    TiledProperties properties;
    /// "file:line".
    std::string where;

    std::vector<Vec2> WorldPoints() const;
    /// Throws a FormatError that says where this object is written.
    [[noreturn]] void Fail(std::string_view problem) const;
};

/// The object layers of a map made with Tiled (.tmx).
///
/// 100 pixels are a world unit. Tiled's origin, the map's top left, is the world's, and y is turned
/// to point up: the pixel (250, 400) is the point (2.5, -4). Image layers and text objects are the
/// designer's notes and are skipped; tiles and object templates are refused.
struct TiledMap {
    static constexpr float pixelsPerUnit = 100;

    /// `assets/levels/forest/brook.tmx` is "Levels/forest/brook". Throws ArgumentError if there is
    /// no such map.
    static TiledMap Load(std::string_view resourcePath);
    /// Throws FormatError, as "file:line: problem".
    static TiledMap Parse(std::string_view text, std::string_view fileName);

    Rect bounds;
    TiledProperties properties;
    /// In the file's order, which is from back to front.
    std::vector<TiledObject> objects;

    /// Null if there is none.
    const TiledObject* Find(int id) const;
};

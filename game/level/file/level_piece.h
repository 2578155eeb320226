#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/tiled_map.h"

class SceneObject;
struct Level;
struct WorldLook;

/// What all the pieces of a level share while it is being put together.
struct LevelSite {
    const Level& level;
    const WorldLook& look;
    const TiledMap& map;
    /// Each map object's scene object, by id.
    std::map<int, Ref<SceneObject>> objects;
    /// Outlines of solid ground, in the world and anticlockwise: where things grow.
    std::vector<std::vector<Vec2>> ground;
    /// Where nothing may grow.
    std::vector<Rect> keptClear;
    std::vector<std::function<void()>> finishingTouches;
};

/// One object of a level's map, on its way to being part of the scene. No hook runs until the whole
/// level stands.
struct LevelPiece {
    /// A child of the level container at the map object's position and angle, for the piece to
    /// fill. It has the map object's name, or else its type.
    Ref<SceneObject> object;
    const TiledObject& source;
    /// The source's. One that the piece has not read is an error.
    const TiledProperties& properties;
    LevelSite& site;

    /// Keeps the scattered plants out of a rectangle of this size round the piece.
    void KeepClear(Vec2 size, Vec2 offset = {}) const;
    /// The piece that an object property refers to; empty if the property is not given. It may not
    /// have been filled yet.
    Ref<SceneObject> Linked(std::string_view property) const;
    /// Runs when every piece has been filled: the time to look at a linked one's components.
    void Finally(std::function<void()> finish) const;
};

/// The types of object that a level's map may hold. A feature adds its own when the app starts:
///
///     LevelPieces::Add("Firefly", [](const LevelPiece& piece) {
///         BuildFirefly(piece.object)->isShy = piece.properties.Bool("shy", false);
///         piece.KeepClear({2, 2});
///     });
class LevelPieces {
public:
    using Build = std::function<void(const LevelPiece&)>;

    /// A type that is taken throws ArgumentError.
    static void Add(const std::string& type, Build build);
    /// A piece without properties that stands on its point, and keeps so much room clear.
    static void AddStanding(const std::string& type, void (*build)(const Ref<SceneObject>&),
                            Vec2 room);
    /// Makes every visible object of the site's map. Throws FormatError, naming file and line, for
    /// an unknown type or property.
    static void BuildAll(LevelSite& site, const Ref<SceneObject>& container);
};

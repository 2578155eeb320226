/*
 * Turns the objects of a level's map into scene objects, using a table from type name to builder
 * that features fill beforehand. BuildAll goes through the map twice, first creating every visible
 * object and then filling each one, and runs the finishing touches last. That order lets a piece
 * refer to another that comes later in the map.
 */
#include "game/level/file/level_piece.h"

#include <fmt/format.h>

#include "platform/core/error.h"
#include "platform/core/static.h"
#include "platform/scene/scene_object.h"

namespace {
Static<std::map<std::string, LevelPieces::Build>> types;
}

void LevelPiece::KeepClear(Vec2 size, Vec2 offset) const {
    // Measured from the map's position, so it does not shift when a builder moves its object.
    site.keptClear.push_back(Rect::FromCenter(source.position + offset, size));
}

Ref<SceneObject> LevelPiece::Linked(std::string_view property) const {
    const int id = properties.ObjectId(property, 0);
    if (id == 0) return {};
    // Hidden objects were never entered here, and neither was an id that the map does not have.
    if (!site.objects.contains(id)) source.Fail(fmt::format("the object {} is hidden", id));
    return site.objects.at(id);
}

void LevelPiece::Finally(std::function<void()> finish) const {
    site.finishingTouches.push_back(std::move(finish));
}

void LevelPieces::Add(const std::string& type, Build build) {
    if (!types->emplace(type, std::move(build)).second)
        throw ArgumentError("There is a level piece of the type " + type + " already");
}

void LevelPieces::AddStanding(const std::string& type, void (*build)(const Ref<SceneObject>&),
                              Vec2 room) {
    // Captures by value, since the stored function outlives this call.
    Add(type, [=](const LevelPiece& piece) {
        build(piece.object);
        piece.KeepClear(room, {0, room.y / 2});
    });
}

void LevelPieces::BuildAll(LevelSite& site, const Ref<SceneObject>& container) {
    for (const TiledObject& source : site.map.objects) {
        if (!source.visible) continue;
        if (!types->contains(source.type))
            source.Fail(fmt::format("\"{}\" is not a type of level piece", source.type));
        const auto object =
            container->AddChild(source.name.empty() ? source.type : source.name, source.position);
        object->SetLocalAngle(source.angle);
        site.objects[source.id] = object;
    }
    for (const TiledObject& source : site.map.objects) {
        if (!source.visible) continue;
        types->at(source.type)({site.objects.at(source.id), source, source.properties, site});
        // Only after the builder has run, so a property must be read there: reading it first in a
        // finishing touch is too late.
        source.properties.RefuseUnread();
    }
    // A finishing touch must not call Finally itself, as growing the list would invalidate this
    // loop.
    for (const auto& finish : site.finishingTouches) finish();
}

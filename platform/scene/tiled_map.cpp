/*
 * Gives typed access to the properties of a Tiled map, and loads maps and finds their objects. The
 * typed getters go through Read, which marks each property it finds. RefuseUnread then throws for
 * one that was not asked for, so it has to come after the last getter.
 */
#include "platform/scene/tiled_map.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/error.h"
#include "platform/scene/resources.h"

// The fallback covers a missing property only; one of the wrong type throws even with a fallback.
template <class T>
T TiledProperties::Read(std::string_view name, std::optional<T> fallback,
                        std::string_view typeName) const {
    const auto found = entries_.find(name);
    if (found == entries_.end()) {
        if (fallback) return *fallback;
        throw FormatError(
            fmt::format("{}: the {} property \"{}\" is missing", where_, typeName, name));
    }

    const Entry& entry = found->second;
    entry.read = true;
    if (const T* value = std::get_if<T>(&entry.value)) return *value;
    if constexpr (std::is_same_v<T, float>) {
        // A whole number serves as a float, so 3 reads as 3.0; Int does not take 3.5 in return.
        if (const int* whole = std::get_if<int>(&entry.value)) return static_cast<float>(*whole);
    }
    throw FormatError(
        fmt::format("{}: the property \"{}\" must have the type {}", entry.where, name, typeName));
}

bool TiledProperties::Bool(std::string_view name, std::optional<bool> fallback) const {
    return Read(name, fallback, "bool");
}

int TiledProperties::Int(std::string_view name, std::optional<int> fallback) const {
    return Read(name, fallback, "int");
}

float TiledProperties::Float(std::string_view name, std::optional<float> fallback) const {
    return Read(name, fallback, "float");
}

std::string TiledProperties::String(std::string_view name,
                                    std::optional<std::string> fallback) const {
    return Read(name, std::move(fallback), "string");
}

Color TiledProperties::Colour(std::string_view name, std::optional<Color> fallback) const {
    return Read(name, fallback, "color");
}

int TiledProperties::ObjectId(std::string_view name, std::optional<int> fallback) const {
    // The fallback is an int and not a Reference, so it is dealt with here and Read gets none.
    if (fallback && !Has(name)) return *fallback;
    return static_cast<int>(Read<Reference>(name, {}, "object"));
}

// Catches misspelt names: with "sped" in the map, Float("speed", 1) quietly gives 1, and this then
// throws for "sped".
void TiledProperties::RefuseUnread() const {
    for (const auto& [name, entry] : entries_) {
        if (!entry.read)
            throw FormatError(fmt::format("{}: unknown property \"{}\"", entry.where, name));
    }
}

std::vector<Vec2> TiledObject::WorldPoints() const {
    std::vector<Vec2> world = points;
    // Turned about the object's own origin first, then moved: with half a turn and a position of
    // (5, 5), the point (1, 0) becomes (4, 5).
    for (Vec2& point : world) point = position + Math::Rotated(point, angle);
    return world;
}

void TiledObject::Fail(std::string_view problem) const {
    throw FormatError(fmt::format("{}: {}", where, problem));
}

TiledMap TiledMap::Load(std::string_view resourcePath) {
    const std::optional<std::string> text = Resources::LoadText(resourcePath);
    if (!text) throw ArgumentError(fmt::format("There is no map \"{}\"", resourcePath));
    return Parse(*text, fmt::format("{}.tmx", resourcePath));
}

// The result points into objects, so the map must outlive it; it is null when no object has the
// id.
const TiledObject* TiledMap::Find(int id) const {
    const auto found = std::ranges::find(objects, id, &TiledObject::id);
    return found == objects.end() ? nullptr : &*found;
}

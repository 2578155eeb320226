#pragma once

struct Level;
struct TiledMap;

/// Assembles a level scene from its map. Throws FormatError, naming file and line, if that is
/// faulty.
void BuildLevelScene(const Level& level, const TiledMap& map);

/// Puts every level of the catalogue in the scene list.
void AddLevelScenes();

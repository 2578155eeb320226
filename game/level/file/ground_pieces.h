#pragma once

struct LevelPiece;

/// Makes a polygon or a rectangle solid ground in the look of the level's world.
void BuildGround(const LevelPiece& piece);

/// Ground, caves, single plants, and the loose things that can be toppled.
void AddGroundPieces();

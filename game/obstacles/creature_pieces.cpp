/*
 * Registers level piece types by name. The builders for plants and spiders read their properties,
 * with defaults, and drop the values; the seven others have empty builders.
 */
#include "game/obstacles/creature_pieces.h"

#include "game/level/file/level_piece.h"

void AddCreaturePieces() {
    LevelPieces::Add("Plant", [](const LevelPiece& piece) {
        piece.properties.String("size", "small");
        piece.properties.String("likes", "");
        piece.properties.Bool("alwaysShow", false);
    });
    LevelPieces::Add("Spider",
                     [](const LevelPiece& piece) { piece.properties.Bool("alwaysShow", false); });
    for (const char* type :
         {"Cannon", "SpringToy", "WebCam", "XRayScreen", "Rain", "Bell", "GuideDots"})
        LevelPieces::Add(type, [](const LevelPiece&) {});
}

/*
 * Registers what levels are built from: first the shared templates and groups of pieces, then the
 * start and the goal, whose builders are here. Each builder receives a LevelPiece and fits out its
 * object, reading options from the piece's properties.
 */
#include "game/level/level_resources.h"

#include "game/foundation/layers.h"
#include "game/level/effects/puffs.h"
#include "game/level/file/ground_pieces.h"
#include "game/level/file/level_piece.h"
#include "game/level/file/machine_pieces.h"
#include "game/level/file/zone_pieces.h"
#include "game/level/goal/goal.h"
#include "game/level/goal/goal_supersuction.h"
#include "game/level/goal/straw.h"
#include "game/level/verozero/verozero_pool.h"
#include "game/level/verozero/verozero_templates.h"
#include "game/level/words/word_templates.h"
#include "platform/render/sprite_renderer.h"

namespace {

void BuildStart(const LevelPiece& piece) {
    piece.object->Add<StartLocation>();
    piece.object->Add<SpriteRenderer>("level/straw/start")
        ->SetSortingLayer(SortingLayers::background1);
    piece.KeepClear({5, 7});
}

void BuildGoal(const LevelPiece& piece) {
    const auto straw = BuildStraw(piece.object);
    piece.object->Add<Goal>()->mouth = piece.object->AddChild("Mouth");
    // Both options are off when the level doesn't give them.
    if (piece.properties.Bool("superSuction", false)) AddSupersuction(straw);
    const float side = piece.properties.Bool("flip", false) ? -1 : 1;
    // Mirrors all that hangs on the object, so a flipped straw opens to the right. The offset of
    // the clear area takes the same sign.
    piece.object->SetLocalScale(side, 1);
    piece.KeepClear({7, 4}, {side, 0});
}

}  // namespace

void AddLevelResources() {
    AddPuffTemplates();
    AddVerozeroTemplates();
    AddWordResources();
    AddGroundPieces();
    AddZonePieces();
    AddMachinePieces();
    LevelPieces::Add("Start", BuildStart);
    LevelPieces::Add("Goal", BuildGoal);
}

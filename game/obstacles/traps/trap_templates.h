#pragma once

struct LevelPiece;

// The level pieces with padlocks. The first two are in cage_templates.cpp.

/// The piece's object is a holder, with the cage as its child.
void BuildCage(const LevelPiece& piece);
/// It depends on all of the level's cages that name a captive.
void BuildTutorialGround(const LevelPiece& piece);

void BuildTrap(const LevelPiece& piece);
void BuildLetterTrap(const LevelPiece& piece);

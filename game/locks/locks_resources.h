#pragma once

/// Adds the three locks' templates, the ladder of puzzles and the letters' strokes.
void AddLocksResources();

/// Gives the scene its LockManager, and a canvas with the three locks' screens. The writing lock
/// also needs the shared dimmer.
void BuildLockScreens(int sortingOrder);

#pragma once

/// The templates of Verozeros, words and effects, and the pieces that every level is made of.
void AddLevelResources();

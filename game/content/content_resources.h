#pragma once

/// Adds the sound objects and the ambience templates, and gives buttons their tap.
void AddContentResources();

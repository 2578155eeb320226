#pragma once

/// Adds the sound objects, and gives buttons their tap.
void AddContentResources();

#pragma once

/// Water, wind and the other pieces that act on whatever is inside them.
void AddZonePieces();

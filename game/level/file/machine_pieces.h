#pragma once

/// The ships, gates and lamps of space, the ring of letters, and the boulder that waits for a
/// nudge.
void AddMachinePieces();

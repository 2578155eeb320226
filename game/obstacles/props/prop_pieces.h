#pragma once

/// The level pieces that are cannons, toys and weather.
void AddPropPieces();

#pragma once

/// The level pieces and templates of plants, spiders and props.
void AddCreaturePieces();

#pragma once

/// The level piece "Spider".
void AddSpiderResources();

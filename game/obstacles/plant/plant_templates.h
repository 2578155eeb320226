#pragma once

/// The level piece "Plant", and the template of the big plant that a growing one becomes.
void AddPlantResources();

#pragma once

/// Sets up what the game's flow needs for the whole run. Once, when the app starts.
void AddFlowResources();

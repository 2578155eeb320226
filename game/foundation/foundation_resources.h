#pragma once

struct ServiceSettings;

/// Sets up the layers, and adds the game's configuration and the templates that all scenes share.
/// It comes before every other game feature's resources.
void AddFoundationResources(const ServiceSettings& services);

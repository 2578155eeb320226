#pragma once

struct LibrarySettings;

/// Hands the libraries their settings, and adds their templates and data assets.
void AddServicesResources(const LibrarySettings& settings);

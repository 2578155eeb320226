#pragma once

struct BackendSettings;

/// Makes the back end's settings those of this run.
void AddAccountsResources(const BackendSettings& settings);

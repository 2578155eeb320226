#pragma once

struct BackendSettings;

/// Makes the back end's settings those of this run, and adds the accounts' templates.
void AddAccountsResources(const BackendSettings& settings);

#include "family/accounts/accounts_resources.h"

#include "family/accounts/backend/backend_settings.h"

void AddAccountsResources(const BackendSettings& settings) {
    BackendSettings::current() = settings;
}

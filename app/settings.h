#pragma once

#include <filesystem>

#include "family/accounts/backend/backend_settings.h"
#include "family/profiles/system/profile_system_settings.h"
#include "family/shell/core/product_settings.h"
#include "game/foundation/config/diagnostics_settings.h"
#include "game/foundation/config/service_settings.h"
#include "platform/storage/json_fwd.h"
#include "services/library_settings.h"

/// The one settings file, a JSON object. Every key is optional, and with none the app needs no
/// account and no network. A setting is a member here, with the value that ships, and a line in
/// Describe; App hands it to the feature that needs it.
struct Settings {
    /// Throws ArgumentError, with one line for the user, if the file cannot be read, is malformed,
    /// or has an unknown key, a key given twice, bytes that are not UTF-8 or a value of the wrong
    /// type, null included where it is no value of the member's type.
    static Settings Read(const std::filesystem::path& file);

    /// From "settings.json" in the user's config folder, if it is there.
    static Settings ReadUsers();

    ServiceSettings game;
    DiagnosticsSettings diagnostics;
    LibrarySettings services;
    BackendSettings backend;
    ZevrinFamilyProductSettings product;
    ZevrinFamily::Profiles::ProfileSystemSettings profiles;

    void Describe(JsonFields& f);
};

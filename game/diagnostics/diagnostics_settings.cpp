/*
 * Holds the diagnostics settings that the whole program shares, and ties each field to its JSON
 * name.
 */
#include "game/diagnostics/diagnostics_settings.h"

#include "platform/core/error.h"
#include "platform/core/static.h"
#include "platform/storage/json.h"

DiagnosticsSettings& DiagnosticsSettings::current() {
    static Static<DiagnosticsSettings> settings;
    return *settings;
}

// The range check comes last, since the calls to f may just have given the fields new values.
// Values out of range end in a FormatError.
void DiagnosticsSettings::Describe(JsonFields& f) {
    f("analyticsExperimentalApiKey", analyticsExperimentalApiKey);
    f("analyticsProductionApiKey", analyticsProductionApiKey);
    f("developerMenu", developerMenu);
    f("knocks", knocks);
    f("minFingers", minFingers);
    f("maxFingers", maxFingers);
    f("pin", pin);
    f("debugConsole", debugConsole);
    f("tinyConsole", tinyConsole);
    f("fps", fps);
    // Either would hold the menu open for ever.
    if (minFingers < 1 || knocks < 0)
        throw FormatError("minFingers must be at least 1, and knocks at least 0");
}

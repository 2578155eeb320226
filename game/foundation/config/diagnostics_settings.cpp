/*
 * Holds the developers' settings of the run in one static object and maps them to JSON fields.
 * Values that were just read are also checked, so that the gesture for the menu has usable bounds.
 */
#include "game/foundation/config/diagnostics_settings.h"

#include "platform/core/error.h"
#include "platform/core/static.h"
#include "platform/storage/json.h"

DiagnosticsSettings& DiagnosticsSettings::current() {
    static Static<DiagnosticsSettings> settings;
    return *settings;
}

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
    // The same method serves reading and writing, and the limits are checked only on the way in.
    if (!f.isReading()) return;
    // Either would hold the menu open for ever.
    if (minFingers < 1) f.Fail("minFingers", "must be at least 1");
    if (knocks < 0) f.Fail("knocks", "must be at least 0");
    // A band from 4 to 3 would contain no number of fingers, so the gesture could not succeed.
    if (maxFingers < minFingers) f.Fail("maxFingers", "must be at least minFingers");
}

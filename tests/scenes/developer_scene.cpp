#include "game/diagnostics/diagnostics_resources.h"
#include "game/flow/map/map_scene.h"
#include "game/foundation/config/diagnostics_settings.h"
#include "tests/harness/test_scene.h"

namespace {

/// The map with the console (F1) and the developer menu (F6). It needs a child.
void BuildDeveloperScene() {
    DiagnosticsSettings::current().developerMenu = true;
    BuildDiagnostics();
    BuildMapScene();
}

const TestScene developer("Developer", BuildDeveloperScene);

}  // namespace

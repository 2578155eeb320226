#include "game/diagnostics/diagnostics_resources.h"

#include "game/diagnostics/analytics/analytics_event_listener.h"
#include "game/diagnostics/console/console_template.h"
#include "game/diagnostics/diagnostics_settings.h"
#include "game/diagnostics/menu/menu_template.h"
#include "game/diagnostics/overlays/debug_console.h"
#include "game/diagnostics/overlays/fps.h"
#include "game/diagnostics/overlays/tiny_console.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_object.h"

using namespace Tumo::Diagnostics;

namespace {

template <class Overlay>
void AddOverlay(const char* name) {
    if (SceneObject::FindAny<Overlay>()) return;
    const auto object = SceneObject::Create(name);
    object->Add<Overlay>();
    object->KeepAcrossLoads();
}

}  // namespace

void AddDiagnosticsResources(const DiagnosticsSettings& settings) {
    DiagnosticsSettings::current() = settings;
    Resources::AddTemplate(mobileConsolePath, BuildMobileConsole);
}

void BuildDiagnostics() {
    SceneObject::Create("Console Spawner")->Add<SpawnMobileConsole>();
    SceneObject::Create("Analytics")->Add<AnalyticsEventListener>();

    const DiagnosticsSettings& settings = DiagnosticsSettings::current();
    if (settings.developerMenu) Tumo::Debugging::BuildDeveloperCanvas();
    if (settings.debugConsole) AddOverlay<DebugConsole>("Debug Console");
    if (settings.tinyConsole) AddOverlay<TinyConsole>("Tiny Console");
    if (settings.fps) AddOverlay<FPS>("FPS");
}

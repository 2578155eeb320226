/*
 * Sets up the diagnostics in two steps. AddDiagnosticsResources stores the settings, registers the
 * console's template and subscribes to the save events; BuildDiagnostics then creates the objects.
 * The order matters, because the second step reads the settings that the first one stored.
 */
#include "game/diagnostics/diagnostics_resources.h"

#include "game/diagnostics/analytics/analytics_event_listener.h"
#include "game/diagnostics/console/console_template.h"
#include "game/diagnostics/console/mobile_console.h"
#include "game/diagnostics/menu/developer_canvas.h"
#include "game/diagnostics/menu/menu_template.h"
#include "game/diagnostics/overlays/debug_console.h"
#include "game/diagnostics/overlays/fps.h"
#include "game/diagnostics/overlays/tiny_console.h"
#include "game/foundation/config/diagnostics_settings.h"
#include "game/foundation/event_helper.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_object.h"

using namespace Tumo::Diagnostics;

namespace {

// Does nothing if an overlay of this type already exists, so building again adds no second one. A
// new overlay survives scene loads.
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
    using Tamrion::Helpers::EventHelper;
    // The developers hear of a failed migration at once, and from the player's device.
    EventHelper::onMigrationFailed.Subscribe(AppLifetime(), [] {
        // The console may not have been created yet. The submission below is static and needs no
        // instance, so it goes ahead either way.
        if (MobileConsole::instance) MobileConsole::instance->Show(true);
        MobileConsole::TriggerAutomaticDiagnosticSubmission();
    });
    EventHelper::onLegacySaveDeleted.Subscribe(AppLifetime(), [] {
        // The canvas is built only if the settings ask for the developers' menu, so there may be
        // none to hide.
        if (DeveloperCanvas::instance) DeveloperCanvas::instance->HideDebugMenu();
    });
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

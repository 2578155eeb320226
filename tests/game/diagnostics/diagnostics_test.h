/*
 * Switches the developer menu on in the settings and only then opens a scene that holds the
 * diagnostics objects and an alert panel, so that the menu's canvas is there when a test body
 * begins. OpenTab goes through OpenMenu, which presses F6 and checks that the menu shows. F6 also
 * shuts an open menu, so both expect it to be shut when they are called.
 */
#pragma once

#include <gmock/gmock.h>

#include "game/diagnostics/diagnostics_resources.h"
#include "game/diagnostics/menu/developer_canvas.h"
#include "game/foundation/config/diagnostics_settings.h"
#include "game/foundation/scene_furniture.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/graphics/label.h"
#include "tests/harness/app_test.h"
#include "tests/harness/child.h"

/// Begins in a scene with an alert panel and the developers' tools, the menu among them.
class DiagnosticsTest : public AppTest {
protected:
    DiagnosticsTest() { StartTools(); }

    void StartTools() {
        DiagnosticsSettings::current().developerMenu = true;
        OpenScene([] {
            BuildDiagnostics();
            BuildAlertPanel();
        });
        RunFor(1.1);
    }

    static bool IsMenuOpen() { return DeveloperCanvas::instance->debugMenu->activeSelf(); }

    void OpenMenu() {
        PressKey(KeyCode::F6);
        RunFrames(3);
        ASSERT_TRUE(IsMenuOpen());
    }

    void OpenTab(const std::string& name) {
        OpenMenu();
        Tap("Tabs/" + name);
        RunFrames(2);
    }

    static std::string TextOf(const std::string& name) {
        return Target::Find(name)->GetInChildren<Label>()->text();
    }
};

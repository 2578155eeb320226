/*
 * Gives the shell tests the steps of a parent: launch the app, leave the game through the adult
 * gate, add a child and wait for what should appear. The steps run the app until a condition holds
 * or a minute has passed, so a test that gets stuck ends with an error naming what it waited for
 * and the active scene. State is read through the one living family manager, which exists only
 * once the app has started.
 */
#pragma once

#include <string>

#include "family/accounts/access/login_access.h"
#include "family/accounts/session/session.h"
#include "family/profiles/cloud/sync_profile_manager.h"
#include "family/shell/dialogs/user_dialog_manager.h"
#include "family/shell/family_manager.h"
#include "family/shell/navigation/family_scenes.h"
#include "family/shell/navigation/scene_transitioner.h"
#include "platform/scene/scenes.h"
#include "platform/ui/graphics/label.h"
#include "tests/harness/app_test.h"

/// Plays a parent in the whole app, from its first scene.
class ShellTest : public AppTest {
protected:
    static ZevrinFamilyManager& family() { return *ZevrinFamilyManager::Instance; }
    static SessionData& session() { return family().Session->data; }
    static int openDialogs() { return family().UserDialogManager->requestCount(); }

    static std::string TextOf(std::string_view name) {
        // The target and a label inside it must already be there, so wait for the name first.
        return Target::Find(name)->GetInChildren<Label>()->text();
    }

    static bool IsInGame() {
        // The splash screen and the family scenes do not count as the game, nor does any scene
        // while a transition is still running.
        const std::string& scene = Scenes::active()->name;
        return !scene.empty() && scene != "SplashScreen" && !scene.starts_with("ZevrinFamily") &&
               !SceneObject::FindAny<SceneTransitioner>();
    }

    void WaitFor(const std::string& what, const std::function<bool()>& condition) {
        if (!RunUntil(condition, 60))
            throw Error("Waited in vain for " + what + " in " + Scenes::active()->name);
    }

    void WaitForGame() { WaitFor("the game", IsInGame); }

    /// Until it is there, and whatever was fading has gone.
    void WaitFor(const std::string& name) {
        WaitFor(name, [&] { return static_cast<bool>(Target::Find(name)); });
        RunFor(0.6);
    }

    void Press(const std::string& name) {
        WaitFor(name);
        Tap(name);
        RunFor(0.6);
    }

    void Play() {
        Launch();
        WaitForGame();
    }

    // The default year passes the gate. This returns right after the typing, without waiting for
    // the gate's decision.
    void LeaveGame(const std::string& yearOfBirth = "1985") {
        family().GoToProfileMenu();
        WaitFor("Year");
        Type(yearOfBirth);
    }

    void AddChild(const std::string& nickname) {
        // Without any children the menu opens at the nickname.
        WaitFor("the menu", [] { return CreateButton() || Target::Find("Nickname"); });
        RunFor(0.6);
        // With children already there, the nickname field only comes after a tap on the button for
        // adding one.
        if (!Target::Find("Nickname")) Tap(CreateButton());
        Press("Nickname");
        Type(nickname);
        Press("Buttons/Create");
        WaitForGame();
    }

    static Ref<SceneObject> Captioned(const std::string& text) {
        // The text must match exactly. The result is the parent of the first such label, which is
        // the control to tap, or an empty reference if there is none.
        for (const Ref<Label>& label : SceneObject::FindAll<Label>()) {
            if (label->text() == text) return label->sceneObject()->parent();
        }
        return {};
    }

private:
    static Ref<SceneObject> CreateButton() { return Captioned("Add a child"); }
};

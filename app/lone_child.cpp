/*
 * Asks for the introduction while the lone child has no profile, and otherwise for the boot scene,
 * but only if changing to that profile succeeds.
 */
#include "app/lone_child.h"

#include "game/flow/introduction/introduction.h"
#include "game/foundation/scenes/scene_manager.h"
#include "game/save/save_manager.h"

using Tumo::SceneManagement::SceneManager;

void BuildLoneChildScene() {
    const char* id = Tumo::Introduction::Introduction::loneChildId;
    if (!SaveManager::ProfileExists(id)) {
        SceneManager::LoadScene(SceneId::Introduction, false);
    } else if (SaveManager::ChangeProfile(id)) {
        SceneManager::LoadScene(SceneId::Boot, false);
    }
}

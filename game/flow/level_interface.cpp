/*
 * Puts together the scene basics, the HUD and the mission manager, then announces the current
 * mission one frame later.
 */
#include "game/flow/level_interface.h"

#include "game/flow/missions/mission_manager.h"
#include "game/flow/ui_manager.h"
#include "game/foundation/scene_furniture.h"
#include "game/level/hud/keyword_manager.h"
#include "game/level/hud/verozero_pool_ui.h"
#include "platform/async/delayed_call.h"
#include "platform/ui/widgets/elements.h"

void AddLevelInterface() {
    BuildSceneBasics();

    const auto hud = CreateCanvas("HUD")->sceneObject();
    hud->Add<UIManager>();
    AddRect(hud, "Keyword Trackers")->sceneObject()->Add<KeywordManager>();
    VerozeroPoolUI::AddTo(hud);

    // By the next frame every piece of the level has started, and has registered.
    CallAfter(SceneObject::Create("MissionManager")->Add<MissionManager>(), 0, [] {
        // Without a current mission nothing is raised, so subscribers get no null mission from
        // here.
        if (const auto mission = MissionManager::currentMission())
            MissionManager::OnMissionStarted.Raise(mission);
    });
}

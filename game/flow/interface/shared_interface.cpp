/*
 * Puts together the interface that scenes share, in two layers: BuildHudInterface makes the base,
 * and BuildSharedInterface calls it and then adds the UIManager with the level's canvas, the
 * locks, the mission-complete screen and the map. A scene calls one or the other, since calling
 * both would build the game master, the HUD and the hands twice.
 */
#include "game/flow/interface/shared_interface.h"

#include "game/flow/content_managers.h"
#include "game/flow/game_master.h"
#include "game/flow/hints/helping_hand_manager.h"
#include "game/flow/interface/back_button.h"
#include "game/flow/interface/mission_complete_screen.h"
#include "game/flow/map/map_builder.h"
#include "game/foundation/scene_furniture.h"
#include "game/level/hud/keyword_manager.h"
#include "game/level/hud/verozero_pool_ui.h"
#include "game/locks/locks_resources.h"
#include "game/rewards/cards/reward_ui.h"
#include "game/rewards/hud/progress_bar_manager.h"
#include "platform/ui/widgets/elements.h"

namespace {

Ref<SceneObject> BuildLevelInterface() {
    const auto root =
        CreateCanvas("Level Interface", {.sortingOrder = InterfaceOrder::level})->sceneObject();
    AddRect(root, "Keyword Trackers")->sceneObject()->Add<KeywordManager>();
    VerozeroPoolUI::AddTo(root);
    return root;
}

// Its hit area takes the touches meant for the canvases below, so it starts switched off.
Ref<SceneObject> BuildInputBlocker() {
    const auto root =
        CreateCanvas("Input Blocker", {.sortingOrder = InterfaceOrder::hints})->sceneObject();
    AddHitArea(root, "Cover");
    root->SetActive(false);
    return root;
}

}  // namespace

void BuildHudInterface() {
    AddContentManagers({.words = true, .score = true});
    BuildSceneBasics();
    SceneObject::Create("GameMaster")->Add<GameMaster>();
    BuildHud(InterfaceOrder::hud, AddBackAction);
    BuildHintHands(InterfaceOrder::hints);
    SceneObject::Create("Reward Canvas Spawner")->Add<RewardCanvasSpawner>();
}

Ref<UIManager> BuildSharedInterface() {
    BuildHudInterface();
    const auto ui = SceneObject::Create("UIManager")->Add<UIManager>();
    // The level's canvas is left on by its builder, unlike the mission-complete screen and the
    // input blocker.
    ui->InGameUI = BuildLevelInterface();
    BuildDimmer();
    BuildLockScreens(InterfaceOrder::puzzles);
    ui->missionCompleteScreen = BuildMissionCompleteScreen();
    ui->inputBlocker = BuildInputBlocker();
    ui->Map = AddMap();
    return ui;
}

/*
 * Gives the player's whereabouts a short name, taken from the UI manager's location and refined by
 * which objects and scenes exist at that moment. Screens are recognised by the names of their
 * scene objects, so renaming such an object changes what is reported.
 */
#include "game/diagnostics/console/what_is_player_looking_at.h"

#include "game/books/jigsaw/jigsaw_v2.h"
#include "game/flow/ui_manager.h"
#include "game/foundation/scenes/scene_id.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"

namespace {

constexpr const char* unknown = "unknown";
constexpr const char* missionComplete = "MissionCompleteScreen";

// The first match wins, so an open lock screen hides the mission complete screen behind its own
// name. With none of them present, the name of the active scene tells which level it is.
std::string WithinLevel() {
    if (SceneObject::Find("CageLockUI")) return "CageLockUI";
    if (SceneObject::Find("Canvas_Padlock(Clone)")) return "CanvasPadlock";
    if (SceneObject::Find(missionComplete)) return missionComplete;
    return Scenes::active() ? Scenes::active()->name : unknown;
}

}  // namespace

std::string WhatIsPlayerLookingAt::GetWhatIsPlayerLookingAt() {
    return UIManager::Instance ? GetLocation(UIManager::Instance->GetCurrentLocation()) : unknown;
}

std::string WhatIsPlayerLookingAt::GetLocation(Location location) {
    switch (location) {
        case Location::Level: return WithinLevel();
        case Location::Map: return "Map";
        case Location::Book: return Tumo::Jigsaw::V2::JigsawV2::isShowing() ? "Jigsaw" : "Book";
        case Location::House: return "House";
        // The location alone is not enough here: the screen's object must exist too, or the answer
        // is "unknown". The title screen is checked against its loaded scene in the same way.
        case Location::MissionCompleteScreen:
            return SceneObject::Find(missionComplete) ? missionComplete : unknown;
        case Location::TitleScreen:
            return Scenes::FindLoaded(static_cast<int>(SceneId::Introduction)) ? "TitleScreen"
                                                                               : unknown;
        case Location::ParentMenu: break;
    }
    return unknown;
}

void WhatIsPlayerLookingAt::Poll() {
    if (Input::IsHeld(KeyCode::LeftControl) && Input::WasPressed(KeyCode::L))
        Log::Info(GetWhatIsPlayerLookingAt());
}

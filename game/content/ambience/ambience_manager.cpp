/*
 * Keeps one ambience playing and hands over to the next. A request from a caller, a mission's
 * start or the end of a temporary ambience goes through SetAmbience, which adapts it to the
 * season, fades out the rest and loads the chosen child. Children are found by index, so their
 * order under the manager must be that of the enum.
 */
#include "game/content/ambience/ambience_manager.h"

#include "game/content/ambience/load_ambience.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/mission.h"
#include "game/foundation/time/seasons.h"
#include "platform/scene/resources.h"
#include "platform/storage/json.h"

namespace {

// Map has no sound for Halloween and stays Map then. A result passed in again comes out unchanged,
// since just Home and Map are replaced; EndTempAmbience relies on that.
Ambience InSeason(Ambience ambience, Season season) {
    if (ambience == Ambience::Home) {
        if (season == Season::Easter) return Ambience::Easter;
        if (season == Season::Winter) return Ambience::WinterHollyday;
        if (season == Season::Halloween) return Ambience::Halloween;
    } else if (ambience == Ambience::Map) {
        if (season == Season::Easter) return Ambience::SpringHollyday_Map;
        if (season == Season::Winter) return Ambience::WinterHollyday_Map;
    }
    return ambience;
}

// A bonus mission is in Space whatever its world. The result is empty for a world without a case,
// and the current ambience then plays on.
std::optional<Ambience> AmbienceOf(const Mission& mission) {
    if (mission.isBonusMission) return Ambience::Space;
    switch (mission.world) {
        case World::world1: return Ambience::Summer;
        case World::world2: return Ambience::Autumn;
        case World::world3: return Ambience::Winter;
        default: return {};
    }
}

}  // namespace

void AmbienceManager::OnCreate() {
    instance = this;
    for (const auto& child : sceneObject()->children()) {
        ambienceObjects_.push_back(child->Get<LoadAmbience>());
        child->SetActive(false);
    }
}

void AmbienceManager::OnEnable() {
    Tamrion::Helpers::EventHelper::onMissionStarted.Subscribe(
        this, [this](const std::shared_ptr<Mission>& mission) {
            if (const auto ambience = AmbienceOf(*mission)) SetAmbience(*ambience);
        });
}

void AmbienceManager::OnDisable() {
    Tamrion::Helpers::EventHelper::onMissionStarted.Unsubscribe(this);
}

void AmbienceManager::SetAmbience(Ambience ambience) {
    // Must come before UnloadAmbience, which spares the ambience named here.
    ambience_ = InSeason(ambience, SeasonalManager::WhatSeasonIsIt());
    // The first choice has no earlier one to fade out, and skipping the call also spares local
    // ambiences that are already playing.
    if (std::exchange(hasPlayed_, true)) UnloadAmbience();
    const auto& current = ambienceObjects_.at(static_cast<std::size_t>(ambience_));
    current->sceneObject()->SetActive(true);
    current->Load();
}

// A second temporary ambience is refused, so that the first cannot become the one to return to.
void AmbienceManager::SetTempAmbience(Ambience ambience) {
    if (previousAmbience_) return;
    previousAmbience_ = ambience_;
    SetAmbience(ambience);
}

void AmbienceManager::EndTempAmbience() {
    if (const auto previous = std::exchange(previousAmbience_, {})) SetAmbience(*previous);
}

void AmbienceManager::UnloadAmbience() {
    for (std::size_t i = 0; i < ambienceObjects_.size(); i++) {
        if (static_cast<Ambience>(i) != ambience_) ambienceObjects_[i]->UnLoad();
    }
    OnUnloadAll.Raise();
}

void BuildAmbienceManager(Ref<SceneObject> root) {
    const auto setups = ReadJson<OrderedMap<std::string, LoadAmbience::Setup>>(
        Resources::LoadText("Audio/Ambiences").value(), {.rejectUnknown = true});
    // Goes by the enum and not by the order in the JSON, so that child 4, for example, is Map.
    for (const Ambience ambience : EnumValues<Ambience>()) {
        const std::string name = EnumName(ambience);
        root->AddChild(name + " Ambience")->Add<LoadAmbience>(setups.At(name));
    }
    // Added after the children, which its OnCreate collects.
    root->Add<AmbienceManager>();
}

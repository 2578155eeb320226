/*
 * Picks what a plant likes when a mission starts, or on request, and tells its listeners.
 */
#include "game/obstacles/plant/plant_preference.h"

#include <array>

#include "game/foundation/current_language.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/mission.h"
#include "game/foundation/verozero_helper.h"
#include "platform/core/random.h"

namespace Tamrion::Plant {

void PlantPreference::OnCreate() {
    Tamrion::Helpers::EventHelper::onMissionStarted.Subscribe(this,
                                                              &PlantPreference::OnMissionStarted);
}

void PlantPreference::OnMissionStarted(const std::shared_ptr<Mission>& mission) {
    if (vowelOverride != Override::NoOverride)
        return SetPreference(GetOverridePreference(vowelOverride));
    // One index more than there are vowels stands for liking everything: with two vowels, 0 and 1
    // pick a vowel and 2 gives the empty preference.
    const std::size_t index = Random::Index(mission->vowels.size() + 1);
    SetPreference(index < mission->vowels.size() ? mission->vowels[index] : "");
}

void PlantPreference::SetPreference(std::string vowel) {
    // Stored before the event, so that a listener who asks preference() gets the new one.
    preference_ = std::move(vowel);
    onPreferenceChanged.Raise(preference_);
}

void PlantPreference::GetNewPreference() {
    if (const auto mission = CurrentMission::Get()) OnMissionStarted(mission);
}

std::string PlantPreference::GetOverridePreference(Override choice) {
    // In the order of Override, so both must change together: Dora is 6 and gives "o".
    constexpr std::array preferences{"", "", "$", "a", "e", "i", "o", "u", "y"};
    return preferences.at(static_cast<std::size_t>(choice));
}

Color PlantPreference::ColorOf(const std::string& preference) {
    return preference == "$" ? VerozeroHelper::GetColorByVerozeroKey(preference)
                             : VerozeroHelper::GetColorByVowel(preference, CurrentLanguage());
}

}  // namespace Tamrion::Plant

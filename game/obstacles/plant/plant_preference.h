#pragma once

#include <memory>
#include <string>

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/scene/behaviour.h"

struct Mission;

namespace Tamrion::Plant {

/// The vowel that a plant likes, chosen when a mission starts. It decides the plant's colour, whom
/// it hunts, and whom it spits out soonest.
class PlantPreference final : public Behaviour {
public:
    enum class Override { NoOverride, All, ZuruDizoZavo, Duvu, Zivu, Dovo, Dora, Zedor, Zevo };

    Event<const std::string&> onPreferenceChanged;
    /// Without one, each of the mission's vowels is as likely as liking everything.
    Override vowelOverride = Override::NoOverride;

    /// A vowel, "$" for the trio, or empty for a plant that likes everything.
    const std::string& preference() const { return preference_; }
    void SetPreference(std::string vowel);
    /// Chooses again, if there is a mission.
    void GetNewPreference();

    static std::string GetOverridePreference(Override choice);
    /// That of the Verozero whom a preference is for.
    static Color ColorOf(const std::string& preference);

private:
    void OnCreate() override;
    void OnMissionStarted(const std::shared_ptr<Mission>& mission);

    std::string preference_;
};

}  // namespace Tamrion::Plant

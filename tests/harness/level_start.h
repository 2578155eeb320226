#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"

class Harness;
class MissionButton;
struct Mission;

/// A mission with these keywords, or a random one, and a Verozero for each of their vowels. If no
/// child is loaded, one who speaks US English is.
std::shared_ptr<Mission> MissionWith(const std::vector<std::string>& keywords = {});

/// Makes it the current mission, to be played in this level when that is loaded. Throws
/// ArgumentError if there is no such level.
void ChooseMission(std::string_view levelName, const std::shared_ptr<Mission>& mission);

/// Sends the first mission that the open map shows to that level instead, as a mission that the
/// map made for it would be, and gives its button. Throws if the map shows none.
Ref<MissionButton> SendMapMissionTo(std::string_view levelName);

/// Loads the level, and runs until its free Verozeros have come in and landed.
///
///     StartLevel(*this, "Mossy Hollow", MissionWith({"dog", "sun"}));
void StartLevel(Harness& harness, std::string_view levelName,
                const std::shared_ptr<Mission>& mission);

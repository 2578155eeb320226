#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Mission;

/// Lets a developer play any level with any words, without the map.
namespace Tamrion::Helpers::MissionHelper {

std::shared_ptr<Mission> GetRandomizedDebugMission();
std::shared_ptr<Mission> GetDebugMissionWithWords(const std::vector<std::string>& words);
std::shared_ptr<Mission> GetDebugMission(int seed, char32_t consonant,
                                         const std::vector<std::string>& words);

/// These close the curtain, load the scene, start the mission, and give it back. Without a scene,
/// or with a name that is none, the level is a random one. Any but a debug mission is refused.
std::shared_ptr<Mission> StartRandomizedDebugMission();
std::shared_ptr<Mission> StartDebugMission(std::shared_ptr<Mission> mission);
std::shared_ptr<Mission> StartDebugMission(std::shared_ptr<Mission> mission, int sceneIndex);
std::shared_ptr<Mission> StartDebugMission(std::shared_ptr<Mission> mission,
                                           std::string_view sceneName);

}  // namespace Tamrion::Helpers::MissionHelper

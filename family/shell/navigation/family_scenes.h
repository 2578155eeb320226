#pragma once

#include <algorithm>
#include <array>
#include <string_view>

/// The names of the framework's scenes.
namespace FamilyScenes {

inline constexpr const char* intro = "ZevrinFamilyIntro";
inline constexpr const char* gameMenu = "ZevrinFamilyGameMenu";
inline constexpr const char* quickGameMenu = "ZevrinFamilyQuickGameMenu";
inline constexpr const char* loginMenu = "ZevrinFamilyLoginMenu";
inline constexpr const char* launchpad = "ZevrinFamilyLaunchpad";
inline constexpr const char* appsHub = "ZevrinFamilyAppsHub";
inline constexpr const char* testConfiguration = "ZevrinFamilyTestConfiguration";

/// While one of these is loaded, the app's return to the foreground starts nothing.
inline constexpr std::array<std::string_view, 5> unaffectedByResume{intro, gameMenu, quickGameMenu,
                                                                    launchpad, loginMenu};

}  // namespace FamilyScenes

namespace SceneExtensions {

/// The launchpad is not among them.
inline constexpr std::array<std::string_view, 6> zevrinFamilyScenes{
    FamilyScenes::intro,   FamilyScenes::gameMenu,  FamilyScenes::quickGameMenu,
    FamilyScenes::appsHub, FamilyScenes::loginMenu, FamilyScenes::testConfiguration};

inline bool IsZevrinFamilyScene(std::string_view sceneName) {
    return std::ranges::count(zevrinFamilyScenes, sceneName) > 0;
}

}  // namespace SceneExtensions

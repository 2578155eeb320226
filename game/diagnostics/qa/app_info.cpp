/*
 * Reads facts about the build, the device and the child, and writes them into labels each time the
 * object is enabled, so an open page is not refreshed. AppInfo first resets its values, then fills
 * in what is known without a child, and adds the child's part only when a profile is loaded. Play
 * time needs the time manager as well, a check that AppInfo shares with the separate play time
 * label. The native classes at the end pass on what the platform reports.
 */
#include "game/diagnostics/qa/app_info.h"

#include <fmt/format.h>

#include "game/content/packs/asset_bundle_manager.h"
#include "game/content/packs/asset_bundle_meta.h"
#include "game/flow/boot/environment_info.h"
#include "game/flow/game_master.h"
#include "game/foundation/config/build_parameter_cache.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/time/time_manager_singleton.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/profile.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/core/enum_names.h"
#include "platform/device/device.h"
#include "platform/device/time_zone.h"
#include "platform/scene/scenes.h"
#include "platform/ui/graphics/label.h"

namespace {

bool IsTimeCounted() {
    return TimeManagerSingleton::instance && SaveManager::ProfileLoaded();
}

}  // namespace

void AppInfo::OnEnable() {
    // Rows that get no value below keep the dash, and those of a child shown earlier do not
    // linger.
    for (const char* fact : facts) Show(fact, "-");
    const AppFacts& app = Device::app();
    Show("Debug build", app.isDevelopment ? "True" : "False");
    Show("Game version", app.version + GameMaster::GetBundleVersion());
    Show("Identifier", app.identifier);
    Show("Family version",
         Globals::currentBuildVariation()->isZevrinFamilyVersion ? "True" : "False");
    // The runtime is built with the game, and has no number of its own.
    Show("Engine",
         fmt::format("{}, built {}", app.version, BuildParameterCache::instance().buildTime));
    Show("Oldest system", BuildParameterCache::instance().minimumVersion);
    Show("Graphics", EnvironmentInfo::GetGraphicsApi());
    Show("Device", EnvironmentInfo::GetDeviceGeneration());
    Show("System", EnvironmentInfo::GetOperatingSystem());
    // Stands until ShowChild finds a language pack, so it also remains when no profile is loaded.
    Show("Language pack", "Language Bundle: No bundle loaded");
    std::string scenes;
    for (const auto& scene : Scenes::loaded()) scenes += scene->name + ", ";
    Show("Scenes", scenes);
    if (SaveManager::ProfileLoaded()) ShowChild();
}

void AppInfo::ShowChild() const {
    const auto child = SaveManager::currentProfile();
    Show("Save version", std::to_string(child->dataFormatInt));
    // The save carries the nickname and the id of the profile that it belongs to.
    Show("Profile",
         child->name.empty() ? child->fileId : fmt::format("{} ({})", child->name, child->fileId));
    Show("Language", EnumName(child->language));
    Show("File", child->fileId);
    Show("Levels since bonus", std::to_string(child->map.levelsGeneratedSinceBonusLevel));
    Show("Reading indicator", CurriculumData::tumoIndicatorString());
    // A profile can be loaded while there is no time manager, and then the dash stays.
    if (IsTimeCounted()) Show("Time played", TimeManagerSingleton::GetTotalPlaytimeAsString());
    // The pack may be null even with a child loaded, and the text set by OnEnable then remains.
    if (const LanguagePack* pack = AssetBundleManager::currentLanguagePack()) {
        Show("Language pack", fmt::format("{} {} ({})", pack->meta->bundleName,
                                          pack->meta->gameVersion, pack->meta->bundleVersion));
    }
}

void AppInfo::Show(const std::string& fact, std::string text) const {
    // For a fact without a label `at` throws, so a new fact must also be in the list from which
    // the labels are built.
    labels.at(fact)->SetText(std::move(text));
}

void PlaytimeUI::OnEnable() {
    // Empty rather than a dash when no time is counted, because this label holds its caption and
    // value in one text.
    Get<Label>()->SetText(
        IsTimeCounted() ? "Time played: " + TimeManagerSingleton::GetTotalPlaytimeAsString() : "");
}

void SessionsPlayedUI::OnEnable() {
    if (IsTimeCounted()) Get<Label>()->SetText("");
}

// Fills both arguments and returns true in every case. The strings can be moved out because `zone`
// is a local copy.
bool NativeTimeZoneInfo::GetDisplayNameAndID(std::string& abbreviation, std::string& region) {
    TimeZone zone = TimeZone::Current();
    abbreviation = std::move(zone.abbreviation);
    region = std::move(zone.region);
    return true;
}

int NativeAndroidVersion::GetVersionCode() {
    return Device::app().versionCode;
}

std::string NativeAndroidVersion::GetVersionName() {
    return Device::app().version;
}

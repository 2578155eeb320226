#pragma once

#include <string>

#include "platform/calendar/date_time.h"

// The records of the game's own registration for cloud saving. Their members are named as the keys
// of the service that takes them.

struct RegistrationParameters {
    std::string email;
    std::string playerName;
    int playerBirthYear = 0;
    std::string language;
    bool approvesReports = false;
    bool approvesCloudSaving = false;
    bool approvesNewsletter = false;
    bool approvesToImproveGame = false;
    std::string deviceId;
    std::string deviceName;
};

struct DeviceDTO {
    std::string id;
    std::string deviceName;
    DateTime lastActive;
};

struct DeviceInfoDTO {
    enum class Platform { iOS, Android };

    Platform platform = Platform::iOS;
    std::string pkg_ver_code;
    std::string pkg_info_ver_name;
    std::string os_ver;
    std::string dev_model_name;
    std::string locale;
    std::string dev_timezone_abv;
    int screen_width = 0;
    int screen_height = 0;
    std::string screen_density;
    int cpu_cores = 0;
    int ext_storage_size = 0;
    int avl_storage_size = 0;
    std::string dev_timezone;
    std::string build;
};

namespace SaveGameKey {

/// The preference that holds a numbered saved game.
inline std::string GetKey(int saveGame) {
    return saveGame <= 0 ? "RawData" : "RawData_" + std::to_string(saveGame);
}

}  // namespace SaveGameKey

#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/error.h"

struct VideoLocalization {
    std::string languageCode;
    std::string url;
};

/// A video as it is cut for one shape of screen.
struct VideoSetting {
    std::string name;
    std::string externalVideoUrl;
    /// Below the folder of the built-in resources.
    std::string embeddedVideoPath;
    int width = 0;
    int height = 0;
    std::vector<VideoLocalization> localizations;

    float Ratio() const { return height == 0 ? 0 : static_cast<float>(width) / height; }

    /// The code must match exactly; any other gets the external address.
    const std::string& GetURLForLanguageCode(const std::string& code) const {
        const auto match = std::ranges::find(localizations, code, &VideoLocalization::languageCode);
        return match == localizations.end() ? externalVideoUrl : match->url;
    }
};

/// A video in all its cuts.
struct VideoSettings {
    bool useEmbeddedVideo = false;
    std::vector<VideoSetting> settings;
    /// The playlist in which subtitles are looked up.
    std::string httpLiveStreamingLink;

    /// The first of the closest. Throws InvalidOperationError if there are none.
    const VideoSetting& GetClosestVideoSettingToRatio(float ratio) const {
        if (settings.empty()) throw InvalidOperationError("The video has no variants");
        return *std::ranges::min_element(settings, {}, [ratio](const VideoSetting& cut) {
            return std::abs(ratio - cut.Ratio());
        });
    }
};

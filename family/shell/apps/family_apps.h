#pragma once

#include <string>
#include <vector>

#include "family/shell/apps/app_item.h"
#include "platform/core/color.h"
#include "platform/scene/template.h"

/// An app with what the launchpad and the hub show of it.
struct LaunchpadAppItem : AppItem {
    Color learnMoreButtonColor;
    Sprite logo;
    /// Its picture, which places itself in a square.
    Template island;
    /// Such as "4-8".
    std::string ageSpan;
    Sprite appIcon;
    /// Each is a built-in sprite, or else the name of a file on the CDN.
    std::vector<std::string> screenshotIds;
};

using FamilyApps = std::vector<LaunchpadAppItem>;

/// The apps that ship in the launchpad and the hub. No two may share an identifier.
FamilyApps ShippedFamilyApps();

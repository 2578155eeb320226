/*
 * Works out the season from the day of the year and shows the decoration that fits. A build's
 * override comes first, then the spans around Easter, in summer, at Halloween and in winter. Each
 * SeasonalObject asks once, when it is created, so it keeps its choice if the date changes later.
 */
#include "game/foundation/time/seasons.h"

#include "game/foundation/config/globals.h"
#include "platform/calendar/date_time.h"
#include "platform/core/enum_names.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/unicode.h"

namespace {

constexpr int daysBeforeEaster = 14;
// Days of the year: July, the second half of October, and December.
constexpr int summerBegins = 182, summerEnds = 212;
// Counted for a common year, where 290 is 17 October and 304 is 31 October. In a leap year the
// fixed spans fall one day earlier.
constexpr int halloweenBegins = 290, halloweenEnds = 304;
constexpr int winterBegins = 335;

/// The anonymous Gregorian computus, with its customary letters.
DateTime EasterSunday(int year) {
    const int a = year % 19, b = year / 100, c = year % 100;
    const int g = (b - (b + 8) / 25 + 1) / 3;
    const int h = (19 * a + b - b / 4 - g + 15) % 30;
    const int l = (32 + 2 * (b % 4) + 2 * (c / 4) - h - c % 4) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return {year, n / 31, n % 31 + 1};
}

}  // namespace

Season SeasonalManager::WhatSeasonIsIt() {
    const Season forced = Globals::currentBuildVariation()->seasonOverride;
    // Default stands for no override, so a build cannot force the plain season.
    if (forced != Season::Default) return forced;

    const DateTime now = DateTime::Now();
    const int day = now.dayOfYear();
    const int easter = EasterSunday(now.year()).dayOfYear();
    // Easter Sunday itself still counts. In 2024 it is day 91, so the span runs from day 77 to day
    // 91.
    if (day >= easter - daysBeforeEaster && day <= easter) return Season::Easter;
    if (day >= summerBegins && day <= summerEnds) return Season::Summer;
    if (day >= halloweenBegins && day <= halloweenEnds) return Season::Halloween;
    return day >= winterBegins ? Season::Winter : Season::Default;
}

void SeasonalObject::OnCreate() {
    const bool inSeason = activeSeason == SeasonalManager::WhatSeasonIsIt();
    for (const Ref<SceneObject>& child : sceneObject()->children()) child->SetActive(inSeason);
}

void BuildSeasonalDecoration(Ref<SceneObject> root) {
    constexpr int behindThePlay = -5;
    for (Season season : {Season::Easter, Season::Summer, Season::Halloween, Season::Winter}) {
        const std::string name = EnumName(season);
        const auto holder = root->AddChild(name);
        holder->Add<SeasonalObject>(season);
        holder->AddChild(name + " Decoration")
            ->Add<SpriteRenderer>("foundation/seasons/" + Unicode::ToLower(name), behindThePlay);
    }
}

/*
 * While enabled, this listens for the map being entered and compares the current profile's book
 * with the keywords on its map. One entry that reports itself missing is enough to send a report.
 * The preference is looked at first, so after a successful report the book is no longer searched.
 */
#include "game/save/missing_word_detector.h"

#include <algorithm>

#include "game/foundation/event_helper.h"
#include "game/save/errors/tumo_diagnostics.h"
#include "game/save/records/book_data.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"

using Tamrion::Helpers::EventHelper;

void MissingWordDetector::OnEnable() {
    EventHelper::onMapEntered.Subscribe(this, &MissingWordDetector::OnMapEntered);
}

void MissingWordDetector::OnDisable() {
    EventHelper::onMapEntered.Unsubscribe(this);
}

void MissingWordDetector::OnMapEntered() {
    if (Preferences::GetInt(pPrefsKey) != 1 && IsMissingWords()) SubmitDianostics();
}

bool MissingWordDetector::IsMissingWords() {
    // With no profile loaded there is nothing to compare, and currentProfile is not asked for.
    if (!SaveManager::ProfileLoaded()) return false;
    const auto profile = SaveManager::currentProfile();
    const auto keywords = profile->map.missionsOnMap.GetAllKeywordsOnMap();
    return std::ranges::any_of(profile->book.bookProgress,
                               [&](const auto& progress) { return progress->IsMissing(keywords); });
}

void MissingWordDetector::SubmitDianostics() {
    // The map goes on without the report, which is tried again the next time.
    try {
        // The preference is set only in the callback, once the outcome is known.
        TumoDiagnostics::Send("Player is missing words", false, [](bool sent) {
            if (sent) Preferences::SetInt(pPrefsKey, 1);
        });
    } catch (const Error& error) {
        Log::Error("No report of the missing words: {}", error.what());
    }
}

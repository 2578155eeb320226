/*
 * Builds the parents' report from a profile and uploads it for the logged-in account. The
 * constructor copies what it needs from the profile, Describe turns that into JSON, and
 * UpdateAppReport sends it. The upload is reached only if the build uses reports, the scene has a
 * family manager and somebody is logged in; otherwise the task ends without sending.
 */
#include "game/save/report/app_report_manager.h"

#include <algorithm>

#include "family/accounts/access/login_access.h"
#include "family/accounts/backend/family_service.h"
#include "family/shell/family_manager.h"
#include "game/foundation/config/globals.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/records/book_data.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/save_manager.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/json.h"

namespace {

// Takes the list by value, so that sorting it leaves the profile's own order alone.
std::vector<std::string> Newest(ReportLists::List list) {
    // Ordered by the first meeting, not the last: playing with an old letter again does not bring
    // it back to the top. Entries with equal times keep their order.
    std::ranges::stable_sort(list, std::greater(), &ReportWord::firstFound);
    std::vector<std::string> words;
    for (const ReportWord& entry : list) {
        // Of 8 entries, the first 6 after sorting are kept; a shorter list goes in whole.
        if (words.size() < TumoAppReport::entriesPerList) words.push_back(entry.word);
    }
    return words;
}

}  // namespace

TumoAppReport::TumoAppReport(const Profile& profile)
    : language(EnumName(profile.language)),
      currentStarCount(profile.game.starsEarned),
      maxStarCount(BookWordManager::GetTotalAmountOfWordsByTheEndOfChapter(BookData::chapterCount,
                                                                           profile.language)),
      hasCrackedTheReadingCode(profile.curriculum.hasCrackedTheReadingCode),
      vowelsBeingPracticed(Newest(profile.curriculum.vowelsPlayedWith)),
      vowelsMastered(Newest(profile.curriculum.vowelsTested)),
      consonantsBeingPracticed(Newest(profile.curriculum.consonantsPlayedWith)),
      consonantsMastered(Newest(profile.curriculum.consonantsTested)),
      wordsBeingPracticed(Newest(profile.curriculum.wordsPlayedWith)),
      wordsMastered(Newest(profile.curriculum.wordsTested)) {}

float TumoAppReport::progressPercentage() const {
    // The cast comes before the division: 30 of 120 stars give 0.25, where whole numbers would
    // give 0. Without any words to earn stars for, the result is 0 rather than a division by zero.
    return maxStarCount > 0 ? float(currentStarCount) / maxStarCount : 0;
}

void TumoAppReport::Describe(JsonFields& f) {
    f("language", language);
    f("currentStarCount", currentStarCount);
    f("maxStarCount", maxStarCount);
    f("hasCrackedTheReadingCode", hasCrackedTheReadingCode);
    f("vowelsBeingPracticed", vowelsBeingPracticed);
    f("vowelsMastered", vowelsMastered);
    f("consonantsBeingPracticed", consonantsBeingPracticed);
    f("consonantsMastered", consonantsMastered);
    f("wordsBeingPracticed", wordsBeingPracticed);
    f("wordsMastered", wordsMastered);
    f.WrittenOnly("progressPercentage", [this] { return progressPercentage(); });
}

Task<> AppReportManager::UpdateAppReport() {
    if (!Globals::currentBuildVariation()->useAppReports) co_return;
    const auto family = SceneObject::FindAny<ZevrinFamilyManager>();
    if (!family) {
        Log::Error("ZevrinFamilyManager not found in scene.");
        co_return;
    }
    const auto login = family->LoginAccessController;
    if (!login || !login->LoggedIn()) co_return;

    try {
        const auto profile = SaveManager::currentProfile();
        // The report is already text before the wait below, so play that goes on during the upload
        // does not change what is sent.
        const auto upload = family->Service->UploadAppReport(
            login->CurrentUserID(), profile->fileId, WriteJson(TumoAppReport(*profile)));
        // Awaited inside the try, so that an Error that comes up during the upload is caught too.
        Log::Info(co_await upload.Last());
    } catch (const Error& error) {
        // Being offline is nothing unusual, and the next showing of the map sends a fresh report.
        Log::Warning("The learning report was not sent. {}", error.what());
    }
}

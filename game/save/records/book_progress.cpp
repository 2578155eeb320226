/*
 * Guards the changes to a word's finder tag, tells when a placed word has been lost, and looks up
 * the word behind an entry. The entry stores just the GUID; the word itself is fetched on demand
 * and kept out of the save.
 */
#include "game/save/records/book_progress.h"

#include <algorithm>
#include <optional>

#include "game/save/records/book_word_manager.h"
#include "game/save/save_manager.h"
#include "platform/core/log.h"
#include "platform/storage/json.h"
#include "platform/text/strings.h"

namespace Tumo::Book::v2 {

void BookProgress::SetFinderTag(const std::string& finderTag) {
    const auto refuse = [](const char* why) {
        // The exception is logged, not thrown, so the caller carries on and the old tag stays.
        Log::Exception(std::make_exception_ptr(InvalidOperationError(why)));
    };
    if (finderTag.empty()) return refuse("finderTag was attempted set to empty!");
    if (isSolved_) return refuse("cannot change findertag after the word has been solved!");
    finderTag_ = finderTag;
}

bool BookProgress::IsMissing(const std::vector<std::string>& keywordsOnMap) const {
    return hasBeenPlacedOnMap_ && !isSolved_ && Strings::IsBlank(finderTag_) &&
           !std::ranges::count(keywordsOnMap, guid_);
}

std::shared_ptr<BookWord> BookProgress::GetBookWord() const {
    // A found word is kept for later calls; a failed look-up is tried again, and logged again,
    // next time.
    if (!bookWord_) {
        bookWord_ =
            BookWordManager::GetBookWordByGUID(guid_, SaveManager::currentProfile()->language);
    }
    return bookWord_;
}

void BookProgress::Describe(JsonFields& f) {
    f("guid", guid_);
    // A fresh entry has an empty tag, so without the reading test the stored tag would never be
    // taken in.
    if (f.isReading() || !finderTag_.empty()) {
        f("finderTag", finderTag_);
    } else {
        f.WrittenOnly("finderTag", [] { return std::optional<std::string>(); });
    }
    f("isSolved", isSolved_);
    f("hasBeenPlacedOnMap", hasBeenPlacedOnMap_);
}

}  // namespace Tumo::Book::v2

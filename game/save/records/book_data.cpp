/*
 * Lays out a fresh story book and works out how far a child has come in it. Both tasks use the
 * word list from BookWordManager, and asking for it may replace the loaded book with another
 * language's. Pages are judged by solved entries, but completion by the profile's stars.
 */
#include "game/save/records/book_data.h"

#include <algorithm>
#include <map>
#include <set>

#include "game/save/records/book_word_manager.h"
#include "game/save/save_manager.h"
#include "platform/storage/json.h"

BookData::BookData(Language language) : bookProgress(NewBookProgress(language)) {}

int BookData::GetNumberOfPagesCompleted() const {
    std::set<std::string> solved;
    for (const auto& progress : bookProgress) {
        if (progress->isSolved()) solved.insert(progress->guid());
    }
    std::map<int, bool> pageIsComplete;
    for (const auto& word :
         BookWordManager::GetAllBookWords(SaveManager::currentProfile()->language)) {
        // A page starts as complete and one unsolved word spoils it for good: if page 4 has two
        // words and just the first is solved, its value goes true, true, false.
        pageIsComplete.try_emplace(word->pageNumber, true).first->second &=
            solved.contains(word->guid);
    }
    return std::ranges::count_if(pageIsComplete, [](const auto& page) { return page.second; });
}

bool BookData::IsComplete() const {
    const auto profile = SaveManager::currentProfile();
    // Chapters of 10, 12 and 8 words would call for 30 stars.
    return profile->game.starsEarned >=
           BookWordManager::GetTotalAmountOfWordsByTheEndOfChapter(chapterCount, profile->language);
}

BookData::ProgressList BookData::NewBookProgress(Language language) {
    ProgressList list;
    for (const auto& word : BookWordManager::GetAllBookWords(language)) {
        list.push_back(std::make_shared<BookProgress>(word->guid));
    }
    return list;
}

BookData::StickerSlots BookData::NewStickerSlots() {
    using enum ActorIndex;
    // Nine Verozeros fill slots 0 to 8, slots 9 to 11 are empty, and the troll has slot 12.
    return {dora, zade, vuro, zivu, zedor, zevo, zuru, dizo, zavo, none, none, none, troll};
}

void BookData::Describe(JsonFields& f) {
    f("chaptersOpened", chaptersOpened);
    // GetNumberOfPagesCompleted follows these pointers unchecked, so the list must hold no nulls.
    f.WithoutNulls("bookProgress", bookProgress);
    f.WithoutNulls("postBookProgress", postBookProgress);
    f("postBookWords", postBookWords);
    f("stickerSlotContent", stickerSlotContent);
    // Older versions left it null until a puzzle was played, and the oldest had none.
    f.OrNullOrAbsent("lastPuzzledWords", lastPuzzledWords);
    f.WrittenOnly("totalNumberOfStars", [this] { return totalNumberOfStars(); });
}

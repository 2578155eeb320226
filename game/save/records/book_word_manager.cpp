/*
 * Answers questions about book words from one shared dictionary, which holds a single language at
 * a time and is filled on first use. Asking for another language replaces it, along with the word
 * counts per chapter. Words made up after the book has run out come from the profile instead, as
 * do the progress entries, so those look-ups load nothing.
 */
#include "game/save/records/book_word_manager.h"

#include <array>
#include <numeric>

#include "game/foundation/current_language.h"
#include "game/foundation/language.h"
#include "game/foundation/language_files.h"
#include "game/save/profile.h"
#include "game/save/records/book_data.h"
#include "game/save/save_manager.h"
#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/scene/resources.h"
#include "platform/storage/json.h"

namespace {

struct Book {
    // Empty until the first load, which keeps "nothing loaded" apart from every real language.
    std::optional<Language> language;
    BookWordManager::Dictionary words;
    std::array<int, BookData::chapterCount> wordsInChapter{};
};

Static<Book> book;

// Both messages stand for an empty GUID, since a std::string cannot be null; which one is logged
// tells the callers apart.
constexpr const char* nullGuid = "guid is null!";
constexpr const char* emptyGuid = "Invalid Empty GUID!";

bool IsGiven(const std::string& guid, const char* complaint) {
    if (guid.empty()) Log::Error(complaint);
    return !guid.empty();
}

std::shared_ptr<BookProgress> FindProgress(const BookData::ProgressList& list,
                                           const std::string& guid, std::string_view kind) {
    for (const auto& progress : list) {
        // Null entries are skipped. The result is the profile's own entry, so changes made through
        // it reach the profile even though that was passed as const.
        if (progress && progress->guid() == guid) return progress;
    }
    Log::Error("{} with guid: {} not found!", kind, guid);
    return nullptr;
}

}  // namespace

void BookWordManager::LoadBookWordDictionary(Language language) {
    // Noted before the file is read, so a language without a file counts as loaded with no words,
    // and GetBookWordDictionary does not try it again.
    book->language = language;
    book->words.Clear();
    const auto text = Resources::LoadText(LanguageFiles::TextAssetPath(language, "bookDictionary"));
    if (!text) return Log::Error("bookWordDictonary not found");

    book->words = ReadJson<Dictionary>(*text);
    for (int chapter = 0; chapter < BookData::chapterCount; chapter++) {
        // Chapter indices count from 0, so wordsInChapter[0] belongs to chapter 1.
        book->wordsInChapter[chapter] = static_cast<int>(std::ranges::count_if(
            book->words, [&](const auto& entry) { return entry.second->chapterIndex == chapter; }));
    }
}

const BookWordManager::Dictionary& BookWordManager::GetBookWordDictionary(Language language) {
    // An empty optional equals no language, so the first request goes on to load, and does so
    // without the warning below.
    if (book->language == language) return book->words;
    if (book->language) {
        Log::Warning(
            "Loaded BookWordDictionary not equal to requested language. IF YOU SEE THIS WHEN "
            "CHANGING PROFILE, RELAX ITS NO PROBLEM I GOT THIS.");
    }
    LoadBookWordDictionary(language);
    return book->words;
}

Language BookWordManager::GetLoadedLanguage() {
    // Before any load this gives the enum's zero value, which does not show that nothing is
    // loaded.
    return book->language.value_or(Language{});
}

std::vector<std::shared_ptr<BookWord>> BookWordManager::GetAllBookWords(Language language) {
    std::vector<std::shared_ptr<BookWord>> words;
    // The copied pointers keep the words alive after another language has replaced the dictionary.
    for (const auto& [guid, word] : GetBookWordDictionary(language)) words.push_back(word);
    return words;
}

int BookWordManager::NumberOfWordsToFindInChapter_3() {
    // A book that is already loaded is used whatever its language; the current one matters just
    // for the first load.
    if (!book->language) LoadBookWordDictionary(CurrentOrDeviceLanguage());
    return book->wordsInChapter.back();
}

int BookWordManager::GetTotalAmountOfWordsByTheEndOfChapter(int chapter, Language language) {
    // This comes before the range check, so even a refused chapter number can switch the loaded
    // book.
    if (book->language != language) LoadBookWordDictionary(language);
    if (chapter < 1 || chapter > BookData::chapterCount) {
        Log::Error("Chapter not found");
        return 0;
    }
    // The chapter counts from 1 and the end is exclusive: with 10, 12 and 8 words, chapter 2 adds
    // the first two and gives 22.
    return std::reduce(book->wordsInChapter.begin(), book->wordsInChapter.begin() + chapter);
}

std::shared_ptr<BookWord> BookWordManager::GetBookWordByGUID(const std::string& guid,
                                                             Language language) {
    if (!IsGiven(guid, nullGuid)) return nullptr;
    if (const auto* word = GetBookWordDictionary(language).Find(guid)) return *word;
    Log::Error("{} not found in dictionary, for {}", guid, EnumName(language));
    return nullptr;
}

bool BookWordManager::ContainsBookWordGUID(const std::string& guid, Language language) {
    // Differs from IsBookWord in the logged message alone. An unknown GUID is a plain false here,
    // whereas GetBookWordByGUID logs it.
    return IsGiven(guid, emptyGuid) && GetBookWordDictionary(language).Contains(guid);
}

bool BookWordManager::IsBookWord(const std::string& guid, Language language) {
    return IsGiven(guid, nullGuid) && GetBookWordDictionary(language).Contains(guid);
}

std::shared_ptr<BookWord> BookWordManager::GetPostBookWordByGUID(const Profile& profile,
                                                                 const std::string& guid) {
    if (!IsGiven(guid, nullGuid)) return nullptr;
    if (const auto* word = profile.book.postBookWords.Find(guid)) return *word;
    Log::Error("{} not found in dictionary!", guid);
    return nullptr;
}

bool BookWordManager::IsPostBookWord(const Profile& profile, const std::string& guid) {
    return IsGiven(guid, nullGuid) && profile.book.postBookWords.Contains(guid);
}

bool BookWordManager::ContainsPostBookWordGUID(const std::string& guid) {
    // An empty GUID stops at the first test, so it is logged once and the current profile is not
    // touched.
    return IsGiven(guid, emptyGuid) && IsPostBookWord(*SaveManager::currentProfile(), guid);
}

std::shared_ptr<BookProgress> BookWordManager::GetBookProgressByGUID(const std::string& guid,
                                                                     const Profile& profile) {
    return FindProgress(profile.book.bookProgress, guid, "BookProgress");
}

std::shared_ptr<BookProgress> BookWordManager::GetPostBookProgressByGUID(const std::string& guid,
                                                                         const Profile& profile) {
    return FindProgress(profile.book.postBookProgress, guid, "PostBookProgress");
}

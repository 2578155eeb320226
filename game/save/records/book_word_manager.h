#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/save/profile_fwd.h"
#include "game/save/records/book_progress.h"
#include "game/save/records/book_word.h"
#include "platform/core/ordered_map.h"

enum class Language;

/// The words of each language's story book, and a child's progress on them. One language's are
/// loaded at a time. A look-up that finds nothing logs an error and gives null.
class BookWordManager final {
public:
    /// By GUID, in the order of the book.
    using Dictionary = OrderedMap<std::string, std::shared_ptr<BookWord>>;

    static void LoadBookWordDictionary(Language language);
    /// It lasts until another language is asked for.
    static const Dictionary& GetBookWordDictionary(Language language);
    static Language GetLoadedLanguage();
    static std::vector<std::shared_ptr<BookWord>> GetAllBookWords(Language language);
    /// Of the loaded book, or else of the current child's.
    static int NumberOfWordsToFindInChapter_3();
    /// The chapter is 1, 2 or 3.
    static int GetTotalAmountOfWordsByTheEndOfChapter(int chapter, Language language);

    static std::shared_ptr<BookWord> GetBookWordByGUID(const std::string& guid, Language language);
    static bool ContainsBookWordGUID(const std::string& guid, Language language);
    static bool IsBookWord(const std::string& guid, Language language);

    /// The words that were made up for a child who has found all of the book's.
    static std::shared_ptr<BookWord> GetPostBookWordByGUID(const Profile& profile,
                                                           const std::string& guid);
    static bool IsPostBookWord(const Profile& profile, const std::string& guid);
    /// For the current child.
    static bool ContainsPostBookWordGUID(const std::string& guid);

    static std::shared_ptr<BookProgress> GetBookProgressByGUID(const std::string& guid,
                                                               const Profile& profile);
    static std::shared_ptr<BookProgress> GetPostBookProgressByGUID(const std::string& guid,
                                                                   const Profile& profile);
};

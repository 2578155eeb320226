/*
 * Fills in a book word and maps it to and from JSON.
 */
#include "game/save/records/book_word.h"

#include "platform/storage/json.h"

BookWord::BookWord(std::string guid, std::string word, int chapterIndex, int pageNumber,
                   int priority)
    : guid(std::move(guid)) {
    // The numbers already hold their defaults of 0 here, so a -1 passed to the constructor ends up
    // as 0.
    Init(std::move(word), chapterIndex, pageNumber, priority);
}

void BookWord::Init(std::string newWord, int newChapterIndex, int newPageNumber, int newPriority) {
    word = std::move(newWord);
    // On a word with chapter 1, page 3 and priority 20, passing -1, 7, -1 gives 1, 7, 20.
    if (newChapterIndex != -1) chapterIndex = newChapterIndex;
    if (newPageNumber != -1) pageNumber = newPageNumber;
    if (newPriority != -1) priority = newPriority;
}

void BookWord::Describe(JsonFields& f) {
    f("guid", guid);
    f("word", word);
    f("chapterIndex", chapterIndex);
    f("pageNumber", pageNumber);
    f("priority", priority);
}

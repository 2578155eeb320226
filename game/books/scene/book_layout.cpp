/*
 * Loads a language's story from its JSON text asset into nested structs. Each Describe binds the
 * JSON names to the fields, and ReadJson works down from the whole book to pages, paragraphs,
 * words and bubbles.
 */
#include "game/books/scene/book_layout.h"

#include "game/content/localization/localization_manager.h"
#include "game/foundation/language.h"
#include "platform/core/error.h"
#include "platform/scene/resources.h"
#include "platform/storage/json.h"

BookLayout BookLayout::Load(Language language) {
    const std::string path = LocalizationManager::TextAssetPath(language, "bookLayout");
    const auto text = Resources::LoadText(path);
    // Missing text is reported with its path instead of giving an empty layout.
    if (!text) throw Error("There is no story at " + path);
    return ReadJson<BookLayout>(*text);
}

void BookLayout::Describe(JsonFields& f) {
    f("chapterStartIndexes", chapterStartIndexes);
    f("pages", pages);
}

void BookLayout::Page::Describe(JsonFields& f) {
    // The kind is stored under its enumerator's name, so renaming a Kind also changes what the
    // asset must say.
    f.ByName("kind", kind);
    f("chapterIndex", chapterIndex);
    f("picture", picture);
    f("title", title);
    f("audioKey", audioKey);
    f("paragraphs", paragraphs);
    f("bubbles", bubbles);
}

void BookLayout::Paragraph::Describe(JsonFields& f) {
    f("audioSentence", audioSentence);
    f("sentences", sentences);
}

void BookLayout::Token::Describe(JsonFields& f) {
    f("text", text);
    f("word", word);
    f("guid", guid);
}

void BookLayout::Bubble::Describe(JsonFields& f) {
    f("speaker", speaker);
    f("text", text);
    f("audioKey", audioKey);
}

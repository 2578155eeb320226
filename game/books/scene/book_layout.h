#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/storage/json_fwd.h"

enum class Language;

/// What stands on each page of a language's story book, as the asset build writes it.
struct BookLayout {
    struct Token {
        /// With its punctuation, and without.
        std::string text, word;
        /// Empty for a word of one letter.
        std::string guid;
        void Describe(JsonFields& f);
    };
    struct Paragraph {
        std::string audioSentence;
        std::vector<std::vector<Token>> sentences;
        void Describe(JsonFields& f);
    };
    struct Bubble {
        std::string speaker, text, audioKey;
        void Describe(JsonFields& f);
    };
    struct Page {
        enum class Kind { Cover, ChapterPicture, ChapterTitle, Text, Picture, BackCover };

        Kind kind = Kind::Text;
        int chapterIndex = 0;
        std::string picture, title, audioKey;
        std::vector<Paragraph> paragraphs;
        std::vector<Bubble> bubbles;
        void Describe(JsonFields& f);
    };

    std::vector<int> chapterStartIndexes;
    std::vector<Page> pages;

    /// Throws an Error if the language has no story.
    static BookLayout Load(Language language);
    void Describe(JsonFields& f);
};

/// In UI units.
inline constexpr Vec2 bookPageSize{520, 580};
/// From the middle of the screen.
inline constexpr Vec2 bookSpinePosition{0, -38};
/// How high the foot of the pages stands over that of the screen, where the screen is no taller
/// than the reference's 720 units.
inline constexpr float bookPageFoot = 720 / 2.f + bookSpinePosition.y - bookPageSize.y / 2;

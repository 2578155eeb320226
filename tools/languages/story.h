#pragma once

#include <string>
#include <vector>

#include "tools/languages/source.h"

namespace Languages {

/// A language's story, laid out as the pages of its book. Page 0 is the cover and even pages lie on
/// the right. A chapter opens with its picture facing its title; each spread after that has text on
/// the left and a picture on the right. The last page is the back cover.
struct Story {
    struct Word {
        /// As printed, with its punctuation.
        Text text;
        std::string word;
        /// Empty for a single letter, which earns no star.
        std::string guid;
    };
    struct Paragraph {
        Text text;
        std::string clip;
        std::vector<std::vector<Word>> sentences;
    };
    struct Bubble {
        std::string speaker;
        Text text;
        std::string clip;
    };
    struct Page {
        /// Cover, ChapterPicture, ChapterTitle, Text, Picture or BackCover.
        std::string kind;
        int chapter = 0;
        std::string picture;
        Text title;
        std::string titleClip;
        std::vector<Paragraph> paragraphs;
        std::vector<Bubble> bubbles;
    };
    /// A word that earns a star.
    struct Star {
        Word word;
        int chapter = 0;
        int page = 0;
    };

    static constexpr int chapterCount = 3;

    std::vector<Page> pages;
    std::vector<int> chapterStarts;
    /// In reading order.
    std::vector<Star> stars;

    /// Refuses a story that does not follow the pictures, which are the lines of pictures.txt.
    static Story Read(const std::string& language, const std::vector<Text>& lines,
                      const std::vector<Text>& pictures);
};

}  // namespace Languages

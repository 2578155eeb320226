/*
 * Builds a Story from a translator's lines in a single pass, in step with the list of pictures. A
 * heading in square brackets makes the reader lay out the next pages, and the lines below it fill
 * the spread that was opened last, as bubbles or as paragraphs cut into sentences and words. Words
 * of two letters or more get an identifier and are also listed as stars. The order of the pages
 * carries state: a spread is recognised by its Picture being the last page.
 */
#include "tools/languages/story.h"

#include <map>
#include <regex>

#include "platform/text/strings.h"
#include "platform/text/unicode.h"
#include "tools/pipeline/cache.h"

namespace Languages {
namespace {

/// Saves hold these, so only the word's own page counts: edits elsewhere cost no child a star.
std::string GuidOf(const std::string& language, const std::string& picture, const std::string& word,
                   int occurrence) {
    std::string guid =
        Pipeline::Digest(Strings::Join({language, picture, word, std::to_string(occurrence)}, "/"));
    // Keeps the first 32 characters of the digest and inserts the dashes from the back, so that
    // each position still counts undashed characters: the groups come out as 8-4-4-4-12.
    guid.resize(32);
    for (const int dash : {20, 16, 12, 8}) guid.insert(dash, "-");
    return guid;
}

bool EndsSentence(const std::string& written) {
    // Closing quotes may follow the mark, so "Stop!” ends a sentence too.
    const std::string text = Strings::TrimEnd(written, U"\"”»“");
    return text.ends_with('.') || text.ends_with('!') || text.ends_with('?');
}

class StoryReader {
public:
    Story story;

    explicit StoryReader(std::string language) : language_(std::move(language)) {}

    void Open(const std::string& picture, const Text& title) {
        RefuseEmptySpread();
        const bool isCover = picture == "cover", isChapter = picture.starts_with("chapter");
        // True both for a cover or chapter without a title and for another picture with one.
        if ((isCover || isChapter) == title.value.empty())
            title.Refuse("the cover and the chapters have a title, and other pictures have none");
        heading_ = title;
        picture_ = picture;
        // Counting restarts at each picture, which keeps repeats on one page from changing
        // identifiers on another.
        occurrences_.clear();

        const Story::Page titled{.title = title, .titleClip = picture};
        if (isCover) {
            Add("Cover", titled).picture = picture;
        } else if (isChapter) {
            ++chapter_;
            Add("ChapterPicture").picture = picture;
            // The first chapter starts at page 0, so that it takes in the cover. Later ones start
            // at their title: with 7 pages so far, the picture becomes page 7 and the start is 8.
            story.chapterStarts.push_back(chapter_ == 0 ? 0 : story.pages.size());
            Add("ChapterTitle", titled);
        } else {
            Add("Text");
            Add("Picture").picture = picture;
        }
    }

    void AddLine(const Text& line) {
        if (!isInSpread()) line.Refuse("this text belongs under a spread's [picture]");
        static const std::regex bubbleForm(R"((\w+)> *(.+))");
        std::smatch match;
        if (!std::regex_match(line.value, match, bubbleForm)) return AddParagraph(line);
        auto& bubbles = story.pages.back().bubbles;
        bubbles.push_back({match[1], line.With(match[2]), ClipName(bubbles.size())});
    }

    void Close() {
        RefuseEmptySpread();
        Add("BackCover");
    }

private:
    bool isInSpread() const { return !story.pages.empty() && story.pages.back().kind == "Picture"; }
    int textPage() const { return story.pages.size() - 2; }

    std::string ClipName(int index) const { return picture_ + "_" + std::to_string(index + 1); }

    void RefuseEmptySpread() const {
        // Looks at the last star only, since stars come in reading order. Bubbles and single
        // letters earn none, so they do not fill a spread.
        if (isInSpread() && (story.stars.empty() || story.stars.back().page != textPage()))
            heading_.Refuse("this spread has no words");
    }

    Story::Page& Add(std::string kind, Story::Page page = {}) {
        page.kind = std::move(kind);
        // chapter_ is -1 until the first chapter opens, and the cover counts as chapter 0.
        page.chapter = std::max(chapter_, 0);
        return story.pages.emplace_back(std::move(page));
    }

    void AddParagraph(const Text& line) {
        auto& paragraphs = story.pages[textPage()].paragraphs;
        Story::Paragraph paragraph{.text = line, .clip = ClipName(paragraphs.size())};
        bool isNewSentence = true;
        for (const Text& written : line.Split()) {
            Story::Word word{.text = written, .word = BareWord(written.value)};
            // Marks that stand apart, such as a dash, belong to the word before.
            if (word.word.empty() && !paragraph.sentences.empty()) {
                paragraph.sentences.back().back().text.value += "\u00A0" + written.value;
            } else {
                if (Unicode::Length(word.word) > 1) {
                    // A second "the" under the same picture gets occurrence 1 and so its own
                    // identifier; case makes no difference.
                    const std::string name = Unicode::ToLower(word.word);
                    word.guid = GuidOf(language_, picture_, name, occurrences_[name]++);
                    story.stars.push_back({word, chapter_, textPage()});
                }
                if (isNewSentence) paragraph.sentences.emplace_back();
                paragraph.sentences.back().push_back(word);
            }
            isNewSentence = EndsSentence(written.value);
        }
        paragraphs.push_back(std::move(paragraph));
    }

    std::string language_;
    int chapter_ = -1;
    Text heading_;
    std::string picture_;
    std::map<std::string, int> occurrences_;
};

}  // namespace

Story Story::Read(const std::string& language, const std::vector<Text>& lines,
                  const std::vector<Text>& pictures) {
    StoryReader reader(language);
    auto picture = pictures.begin();
    // Reads the picture anew at each call, so it must not run once the list is used up; the end is
    // checked before each use.
    const auto expected = [&] { return picture->Split("=").front().value; };
    for (const Text& line : lines) {
        if (!line.value.starts_with('[')) {
            reader.AddLine(line);
            continue;
        }
        if (picture == pictures.end()) line.Refuse("there are no more pictures");
        const std::string heading = '[' + expected() + ']';
        if (!line.value.starts_with(heading)) line.Refuse("the next picture is " + heading);
        reader.Open(expected(), line.With(Strings::Trim(line.value.substr(heading.size()))));
        ++picture;
    }
    if (picture != pictures.end()) lines.back().Refuse("[" + expected() + "] is missing");
    reader.Close();
    return std::move(reader.story);
}

}  // namespace Languages

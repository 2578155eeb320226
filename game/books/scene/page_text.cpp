/*
 * Sets a page's paragraphs as lines of word buttons in the largest font that fits. AddPageText
 * first only measures, calling Set for the paragraphs with ever smaller fonts, and then creates
 * objects from the last measurement. Each paragraph gets its read button, hidden at first, and one
 * PuzzleButton per token, placed in the box that Set found for it.
 */
#include "game/books/scene/page_text.h"

#include <algorithm>

#include "family/shell/layout/layout_aids.h"
#include "game/books/reader/book_page.h"
#include "game/books/reader/book_paragraph.h"
#include "game/books/reading/read_button.h"
#include "game/books/scene/book_layout.h"
#include "game/books/words/puzzle_button.h"
#include "game/rewards/text/text_animations.h"
#include "platform/core/color.h"
#include "platform/text/font.h"
#include "platform/text/text_style.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/widgets/widgets.h"

namespace {

// In UI units. The left margin has room for the read buttons.
constexpr Margins textMargins{104, 26, 30, 26};
constexpr float largestFont = 40, smallestFont = 20;
constexpr float paragraphSpacing = 26, bubbleMargin = 8, readButtonSize = 80;
// In ems.
constexpr float lineHeight = 1.8f, wordSpacing = 0.4f, narrowestButton = 1.3f;

struct PlacedWord {
    // Borrowed from the paragraphs given to AddPageText, so a PlacedWord must not outlive them.
    const BookLayout::Token* token;
    /// From the top left corner of its paragraph.
    Rect box;
};

struct PlacedParagraph {
    std::vector<PlacedWord> words;
    Vec2 size{};
};

// Breaks sentences into lines without creating anything. Each sentence starts a new line, and at
// font size 40 a line is 72 units high. The size it returns may be wider than asked when a single
// word does not fit, which makes AddPageText try a smaller font.
PlacedParagraph Set(const BookLayout::Paragraph& paragraph, float fontSize, float width) {
    PlacedParagraph placed;
    const float line = lineHeight * fontSize;
    for (const auto& sentence : paragraph.sentences) {
        float x = 0;
        placed.size.y += line;
        for (const auto& token : sentence) {
            // At font size 40 the word gap adds 16 units, and a token with a guid gets at least
            // 52, so that a short word still has a target to tap.
            const float room =
                std::max(Font::normal.Advance(token.text, fontSize) + wordSpacing * fontSize,
                         token.guid.empty() ? 0 : narrowestButton * fontSize);
            // A mark that stands alone stays with the word before it.
            if (x > 0 && x + room > width && !token.word.empty()) {
                x = 0;
                placed.size.y += line;
            }
            // Y points up and size.y already includes this line, so the corner is the box's lower
            // left: the first line at size 40 starts at y -72.
            placed.words.push_back({&token, Rect::FromCorner({x, -placed.size.y}, {room, line})});
            x += room;
            placed.size.x = std::max(placed.size.x, x);
        }
    }
    return placed;
}

// The word is written twice: once plainly with its punctuation, and once bare on a raised tile.
// The root's hit area covers the whole box, although the tile is inset within it.
Ref<PuzzleButton> AddWord(const UiParent& paragraph, const PlacedWord& placed, float fontSize) {
    const BookLayout::Token& token = *placed.token;
    const auto root =
        AddHitArea(paragraph, token.text + " (PuzzleButton)",
                   Place::At(Anchors::topLeft, placed.box.size(), placed.box.center()))
            ->sceneObject();
    const auto word = root->Add<PuzzleButton>();
    word->guid = token.guid;
    const auto button = root->Add<Button>();
    button->feedback = ControlFeedback::None();
    button->onClick.Subscribe(word, &PuzzleButton::OnClick);

    const Place tile = Place::Fill(Margins::Sides(2, fontSize * 0.2f));
    const ImageOptions shape{.sprite = "ui/widgets/row", .color = Color::black, .pickable = false};
    const Place line = Place::Fill().Moved({0, fontSize * 0.05f});
    LabelOptions text{.text = token.text, .size = fontSize, .wrap = false, .shrinks = false};
    word->background = AddImage(root, "Highlight", tile, shape);
    word->background->SetEnabled(false);
    word->behindButtonTextMesh = AddLabel(root, "Text", line, text);
    word->goldenAnimation =
        word->behindButtonTextMesh->sceneObject()->Add<PuzzleWordGoldenAnimation>();
    word->goldenAnimation->Init(word->behindButtonTextMesh);
    word->curl =
        AddImage(root, "Blank", Place::BottomStrip(14, {6, 0, 6, fontSize * 0.42f}),
                 {.sprite = "book/pages/blank", .color = Theme::softInk, .pickable = false});

    constexpr float depth = 6;
    word->face = AddRect(root, "Face", tile)->sceneObject();
    word->buttonBackground =
        AddImage(word->face, "Underside", Place::Fill().Moved({0, -depth}), shape);
    word->buttonImage = AddImage(word->face, "Surface", Place::Fill(), shape);
    text.text = token.word;
    word->buttonTextMesh = AddLabel(word->buttonImage, "Text", line, text);
    TextStyle style = word->buttonTextMesh->style();
    style.outline = {.color = Theme::paper, .width = 0.08f};
    word->buttonTextMesh->SetStyle(style);

    const auto press = root->Add<PuzzleButtonAnimation>();
    press->buttonSurface = word->buttonImage->uiRect();
    // Pressing lowers the surface by 6 units, right onto its underside.
    press->pressedPosition = -depth;
    return word;
}

Ref<ReadButton> AddReadButton(const UiParent& paragraph) {
    const auto group = AddGroup(paragraph, "Read Button");
    group->SetAlpha(0);
    // An alpha of 0 alone would leave the button touchable, so touches are switched off too until
    // ReadButton::SetActive turns them on.
    group->interactable = group->blocksTouches = false;
    const auto read = group->sceneObject()->Add<ReadButton>();
    read->canvasGroup = group;
    read->bubble =
        AddImage(group, "Bubble", Place::Fill(Margins::Sides(-bubbleMargin, -bubbleMargin / 2)),
                 {.sprite = "ui/widgets/row"});
    const auto button =
        BindButtonAnimation(AddRoundButton(group, "Read",
                                           Place::At(Anchors::topLeft, Vec2(readButtonSize),
                                                     {-readButtonSize / 2 - bubbleMargin - 2, -34}),
                                           {.icon = "ui/icons/sound"}));
    button->onClick.Subscribe(read, &ReadButton::OnClick);
    read->buttonRect = button->sceneObject();
    return read;
}

}  // namespace

void AddPageText(const Ref<BookPage>& page, const std::vector<BookLayout::Paragraph>& paragraphs) {
    // A page of 520 by 580 less the margins leaves 386 by 528.
    const Vec2 room = bookPageSize - textMargins.total();
    std::vector<PlacedParagraph> placed;
    // The loop lowers the size before measuring, so the first try is 40. At 20 it stops even if
    // the text still does not fit.
    float fontSize = largestFont + 1;
    Vec2 size{};
    do {
        fontSize--;
        placed.clear();
        // Beginning one spacing below zero leaves gaps only between paragraphs: two of 100 units
        // come to 226.
        size = {0, -paragraphSpacing};
        for (const auto& paragraph : paragraphs) {
            placed.push_back(Set(paragraph, fontSize, room.x));
            size = {std::max(size.x, placed.back().size.x),
                    size.y + placed.back().size.y + paragraphSpacing};
        }
    } while ((size.x > room.x || size.y > room.y) && fontSize > smallestFont);

    // A little above the middle, and clear of the corner that turns the page.
    float top = textMargins.top + (room.y - size.y) * 0.35f;
    // With 528 units of room and 428 of text, the first paragraph starts at 26 + 35 = 61.
    for (std::size_t i = 0; i < paragraphs.size(); i++) {
        const auto root =
            AddRect(page, "Paragraph", Place::TopLeft(placed[i].size, {textMargins.left, top}));
        const auto paragraph = root->sceneObject()->Add<BookParagraph>();
        paragraph->audioSentence = paragraphs[i].audioSentence;
        // Comes before the words, since its bubble belongs behind them.
        paragraph->readButton = AddReadButton(root);
        for (const PlacedWord& word : placed[i].words) {
            paragraph->words.push_back(AddWord(root, word, fontSize));
            paragraph->words.back()->parentPage = page;
        }
        root->sceneObject()->name = "Paragraph: " + paragraph->GetParagraphText();
        page->paragraphs.push_back(paragraph);
        top += placed[i].size.y + paragraphSpacing;
    }
}

/*
 * Builds the whole book from a language's layout: canvas, table, cards, then one object per page
 * with its sheets, content, corner button and shadow. BuildBook creates the manager first, because
 * AddPage appends each page to its bookPages and later steps fetch them with GetPage. Pages are
 * therefore added in rising order, and the boards under the two covers come after them, as they
 * need finished endpapers. Even indexes are right pages and odd ones left, which decides pivots,
 * mirroring and sorting.
 */
#include "game/books/scene/book_template.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "game/books/progress/book_chapter_lock.h"
#include "game/books/reader/book_manager.h"
#include "game/books/reader/book_page.h"
#include "game/books/reader/paper.h"
#include "game/books/reading/achievement_card_button.h"
#include "game/books/reading/book_buttons.h"
#include "game/books/scene/book_layout.h"
#include "game/books/scene/page_text.h"
#include "game/books/words/word_rewards.h"
#include "game/foundation/effects/indication_helper.h"
#include "game/foundation/language.h"
#include "game/foundation/scenes/scene_id.h"
#include "game/foundation/scenes/scene_manager.h"
#include "platform/core/color.h"
#include "platform/render/camera.h"
#include "platform/scene/template.h"
#include "platform/text/font.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_bend.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/widgets/widgets.h"

using Kind = BookLayout::Page::Kind;

namespace {

// In UI units.
/// How far the covers reach beyond the pages.
constexpr float boardOverhang = 16;
constexpr float pictureSize = 452;
constexpr float cornerSize = Theme::childTarget;
/// The HUD holds the centre of its corner buttons 72 units from the side and 68 from the edge.
constexpr Vec2 cardsMargin = Vec2(72, 68) - Theme::childTarget / 2;

/// Shows a cover's board under the pages on its side, which are drawn only near the open spread.
class BookBoard final : public Behaviour {
public:
    /// The page that is pasted inside that cover.
    Ref<BookPage> endpaper;

private:
    // A right page lies flat at 0 degrees and a left one at 180. As soon as the endpaper leaves
    // that angle this board is hidden, and the board sheet that AddPage puts on the page itself is
    // the one that turns.
    void OnLateUpdate() override {
        Get<Graphic>()->SetEnabled(endpaper->leafAngle() == (endpaper->isRight() ? 0 : 180));
    }
};

Ref<Paper> AddPaper(const UiParent& parent, const char* name, const Place& place, Sprite sprite,
                    Paper::Edge edge = Paper::Edge::Straight) {
    const auto paper =
        AddRect(parent, name, place)->sceneObject()->Add<Paper>(std::move(sprite), edge);
    paper->pickable = false;
    return paper;
}

/// Covers a page, and reaches beyond it on all sides but the spine's.
Ref<Paper> AddSheet(const UiParent& page, const char* name, const char* sprite, bool isRight,
                    float overhang = 0) {
    // Negative margins reach outward: with an overhang of 16, a right page's sheet gets 0 on the
    // left, where the spine is, and -16 on the other three sides.
    const Margins margins{isRight ? 0 : -overhang, -overhang, isRight ? -overhang : 0, -overhang};
    const auto sheet = AddPaper(page, name, Place::Fill(margins), sprite);
    sheet->mirrored = !isRight;
    return sheet;
}

// The pivot is on the spine's edge, so left and right pages share one position and spread out to
// either side of it.
Place PlaceOfPage(bool isRight) {
    return {.pivot = isRight ? Anchors::left : Anchors::right, .sizeDelta = bookPageSize};
}

/// A torn-out picture, pasted on a backing that shows as its rim.
void AddPicture(const Ref<BookPage>& page, const std::string& name, float size, Vec2 offset) {
    // The rim shows 8 units on each side. The shadow reaches 9 units out but lies 4 lower, so it
    // peeks out 5 units below the rim and stays hidden above.
    AddPaper(page, "Picture Shadow", Place::Center(Vec2(size + 18), offset + Vec2(0, -4)), {},
             Paper::Edge::Torn)
        ->SetColor(Theme::ink.WithAlpha(0.16f));
    AddPaper(page, "Picture Rim", Place::Center(Vec2(size + 16), offset), {}, Paper::Edge::Torn);
    // Starts without a sprite, holding just the path; SetPageIsShowing fetches the picture.
    page->bookImage = AddRect(page, "Picture", Place::Center(Vec2(size), offset))
                          ->sceneObject()
                          ->Add<BookImage>("story/pictures/" + name);
}

// T is a SpeakingButton with an OnClick. The face is a child that takes the taps, so hiding it
// stops both sight and touch while the speaker's own object stays active. It has to be set before
// the speaker's OnStart, which already switches it.
template <class T>
Ref<T> AddSpeakingButton(const Ref<BookPage>& page, const char* name, const Place& place,
                         const std::string& audioKey) {
    const auto speaker = AddRect(page, name, place)->sceneObject()->Add<T>();
    speaker->audioKey = audioKey;
    speaker->face = AddHitArea(speaker, "Face")->sceneObject();
    speaker->face->template Add<Button>()->onClick.Subscribe(speaker, &T::OnClick);
    return speaker;
}

void AddBubble(const Ref<BookPage>& page, const BookLayout::Bubble& bubble, int row) {
    constexpr float textSize = 32, widest = 370, height = Theme::childTarget, portraitSize = 92;
    // Zedor is in no picture, since one language does without him.
    const float portrait = bubble.speaker == "Zedor" ? portraitSize : 0;
    // The text's width plus 64 is kept between 150 and 370, or 278 beside a portrait, which takes
    // its 92 units from the bubble.
    const float width =
        std::clamp(Font::bold.Advance(bubble.text, textSize) + 64, 150.f, widest - portrait);
    // Row 0 stands 22 units above the page's foot and later rows stack upward. A portrait moves
    // the bubble's left edge from 44 to 136.
    const Place place = Place::BottomLeft({width, height}, {44 + portrait, 22 + row * height});
    const auto face =
        AddSpeakingButton<DialogButton>(page, "Speech Bubble", place, bubble.audioKey)->face;

    AddPanel(face, "Bubble", Place::Fill(), Color::white);
    const auto arrow = AddImage(
        face, "Arrow",
        portrait ? Place::At(Anchors::left, {}, {-8, 0}) : Place::At({0.6f, 1}, {}, {0, 16}),
        {.sprite = "book/pages/bubble-arrow"});
    if (portrait) {
        arrow->sceneObject()->SetLocalAngle(90);
        arrow->sceneObject()->SetLocalScale(0.6f);
        // The centre lies 68 units left of the bubble, so the portrait spans 22 to 114 from the
        // page's left edge and ends 22 short of the bubble.
        AddImage(face, "Speaker",
                 Place::At(Anchors::left, Vec2(portraitSize), {-portraitSize / 2 - 22, 0}),
                 {.sprite = "verozeros/portraits/zedor", .preservesAspect = true});
    }
    AddLabel(face, "Text", Place::Fill(Margins::Sides(20, 6)),
             {.text = bubble.text, .size = textSize, .bold = true});
}

void AddCover(const Ref<BookPage>& page, const BookLayout::Page& layout) {
    AddPicture(page, layout.picture, 330, {12, -24});
    const auto title = AddSpeakingButton<BookTitleButton>(
        page, "Title", Place::Top({430, 126}, 6).Moved({12, 0}), layout.audioKey);
    AddLabel(title->face, "Text", Place::Fill(),
             {.text = layout.title, .size = 48, .color = Theme::paper, .bold = true});
    const auto tag = AddPanel(page, "Owner Tag", Place::Bottom({270, 60}, 18).Moved({12, 0}));
    // BookOwnerTag sits on the label because it hides the label's parent, this panel, when the
    // name is empty.
    AddLabel(tag, "Name", Place::Fill(Margins::Sides(20, 4)), {.bold = true, .wrap = false})
        ->sceneObject()
        ->Add<BookOwnerTag>();
}

void AddChapterTitle(const Ref<BookPage>& page, const BookLayout::Page& layout) {
    const auto title =
        AddSpeakingButton<BookButton>(page, "Title", Place::Top({440, 130}, 36), layout.audioKey);
    AddLabel(title->face, "Text", Place::Fill(),
             {.text = layout.title, .size = 64, .color = Theme::teal, .bold = true});
    const auto rosette =
        AddImage(page, "Rosette", Place::Center({}, {0, -60}), {.sprite = "book/pages/rosette"});
    // Chapters count from 0 in the layout, so chapter 0 is shown as 1.
    AddLabel(rosette, "Number", Place::Center({120, 140}, {0, 6}),
             {.text = std::to_string(layout.chapterIndex + 1),
              .size = 100,
              .color = Theme::paper,
              .bold = true});
}

void AddNextButton(const Ref<BookPage>& page) {
    const bool isRight = page->isRight();
    const Vec2 size(cornerSize);
    const auto button =
        AddImageButton(page, isRight ? "Next" : "Previous",
                       Place::At(isRight ? Anchors::bottomRight : Anchors::bottomLeft, size,
                                 Vec2(isRight ? -1 : 1, 1) * size / 2.f),
                       "book/pages/corner");
    button->silent = true;
    page->nextButton = button->sceneObject();
    // The corner art fits a right page; a scale of -1 flips it for a left one.
    if (!isRight) page->nextButton->SetLocalScale(-1, 1);
    const auto next = page->nextButton->Add<BookNextButton>();
    next->parentPage = page;
    // Only the front cover hints at a tap, which opens the book.
    if (page->GetPageIndex() == 0) next->helper = AddUiTapHint(page->nextButton);
    button->onClick.Subscribe(next, &BookNextButton::PageFlipButtonClicked);
}

/// Over the picture of a chapter that is not open.
Ref<Graphic> AddVeil(const Ref<BookPage>& page) {
    // Hung on the picture itself, so bookImage must already be set on this page.
    const auto veil =
        AddPaper(page->bookImage, "Veil", Place::Fill(), "book/pages/veil", Paper::Edge::Torn);
    veil->SetAlpha(0.94f);
    return veil;
}

void AddPage(const Ref<BookManager_2>& book, const BookLayout& layout, int index) {
    const BookLayout::Page& content = layout.pages[index];
    const int count = static_cast<int>(layout.pages.size());
    const bool isRight = index % 2 == 0;
    const auto root = AddHitArea(book->leaves, fmt::format("Page {}", index), PlaceOfPage(isRight))
                          ->sceneObject();
    const auto page = root->Add<BookPage>(book, index);
    book->bookPages.push_back(page);
    page->canvas = root->Add<Canvas>();
    page->canvas->SetOverridesSorting(true);
    // Right pages sink and left pages rise with the index. Of 20 pages, 0 and 2 get 21 and 19,
    // while 1 and 3 get 2 and 4, so the next page tops the unread pile and the last one turned
    // tops the read pile.
    page->canvas->sortingOrder = 1 + (isRight ? count - index : index);

    const bool isCover = content.kind == Kind::Cover || content.kind == Kind::BackCover;
    // The first and last leaves, two pages each, are covers with a board; the leaves between get a
    // CanvasBend instead.
    if (index < 2 || index >= count - 2) {
        AddSheet(page, "Board", isCover ? "book/pages/cover" : "book/pages/board", isRight,
                 boardOverhang);
    } else {
        root->Add<CanvasBend>();
    }
    if (!isCover) AddSheet(page, "Paper", "book/pages/paper", isRight);

    switch (content.kind) {
        case Kind::Cover: AddCover(page, content); break;
        case Kind::ChapterTitle: AddChapterTitle(page, content); break;
        case Kind::Text: AddPageText(page, content.paragraphs); break;
        case Kind::ChapterPicture:
        case Kind::Picture: AddPicture(page, content.picture, pictureSize, {0, 32}); break;
        case Kind::BackCover:
            AddImage(page, "Emblem", Place::Center({220, 220}),
                     {.sprite = "verozeros/portraits/dora", .preservesAspect = true});
            break;
    }
    for (int row = 0; const auto& bubble : content.bubbles) AddBubble(page, bubble, row++);
    AddNextButton(page);
    // The first chapter has no lock. For the others the veil goes on the page before, which must
    // hold a picture and has been added by now.
    if (content.kind == Kind::ChapterTitle && content.chapterIndex > 0)
        AddChapterLock(page, content.chapterIndex, AddVeil(book->GetPage(index - 1)));
    page->shadow = AddSheet(page, "Image: Shadow", "book/pages/shadow", isRight);
    page->shadow->SetColor(Theme::ink.WithAlpha(0));
}

void AddBoard(const Ref<SceneObject>& boards, const Ref<BookPage>& endpaper) {
    const auto side = AddRect(boards, "Side", PlaceOfPage(endpaper->isRight()));
    AddSheet(side, "Board", "book/pages/board", endpaper->isRight(), boardOverhang)
        ->sceneObject()
        ->Add<BookBoard>()
        ->endpaper = endpaper;
}

void AddCardButton(const Ref<SceneObject>& canvas) {
    // As far from its corner as the back button from its own, so that the sparkles asking for a
    // tap stay on the screen.
    const auto cards =
        AddHitArea(canvas, "Cards", Place::BottomRight(Vec2(Theme::childTarget), cardsMargin))
            ->sceneObject();
    AddImage(cards, "Picture", Place::Fill(),
             {.sprite = "book/pages/cards", .preservesAspect = true});
    const auto button = cards->Add<Tumo::UI::Book::AchievementCardButton>();
    button->touchIndicator = AddUiTapHint(cards);
    button->onPressed.Subscribe(button, [] {
        Tumo::SceneManagement::SceneManager::LoadScene(SceneId::AchievementTable, true);
    });
}

}  // namespace

void BuildBook(const Ref<SceneObject>& root, Language language, const Ref<Camera>& camera) {
    // Loading comes first, so a missing story throws before anything is added to the root.
    const BookLayout layout = BookLayout::Load(language);
    MakeCanvas(root, {.camera = camera});
    AddImage(root, "Table", Place::Fill(), {.sprite = "book/table"});
    AddCardButton(root);

    const auto book = root->Add<BookManager_2>();
    book->chapterStartIndexes = layout.chapterStartIndexes;
    book->StarSparklesUiTemplate = Template("Star Sparkles", BuildStarSparkles);
    const auto boards =
        AddRect(root, "Boards", Place::Center({}, bookSpinePosition))->sceneObject();
    book->leaves = AddGroup(root, "Pages", Place::Center({}, bookSpinePosition));
    const int count = static_cast<int>(layout.pages.size());
    for (int index = 0; index < count; index++) AddPage(book, layout, index);
    // Page 1 is pasted inside the front cover and page count - 2 inside the back one: of 20 pages,
    // 1 on the left and 18 on the right.
    AddBoard(boards, book->GetPage(1));
    AddBoard(boards, book->GetPage(count - 2));
    AddNewWordBanner(root);
}
